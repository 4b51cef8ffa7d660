/*
 * Chooses and creates the submodule for a feed block. submoduleInputForBlock() walks a fixed table
 * that pairs a class test with a maker method, and the first test that passes has its maker
 * called. Each maker asks one collaborating assembly for its presenter and returns it as a
 * QVFeedSubmoduleInput, so callers never see the concrete presenter type. The assemblies are
 * shared pointer fields announced in declare(), and the one a block needs must be set before that
 * block is looked up.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Assembly/QVFeedEventsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Assembly/QVFeedNewsBigAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Assembly/QVFeedNewsSimpleAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Assembly/QVFeedRankingsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Assembly/QVFeedSyndicateBannerAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"

namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, which turns the
// cast into a plain test. It also accepts subclasses of Block, so the position of a case in the
// table matters.
template <class Block> bool feedMainBlockIs(const QVFeedBlock& block) {
    return dynamic_cast<const Block*>(&block) != nullptr;
}

} // namespace

// The table is a function-local static, built on the first call and shared by all factories
// afterwards. It can be shared because it holds only function and member pointers, and the
// instance is supplied when a maker is called.
const std::vector<QVFeedMainSubmodulesFactory::Case>& QVFeedMainSubmodulesFactory::cases() {
    // Earlier rows win, so a row for a base class must stand below the rows for its subclasses, or
    // it would take their blocks. Two rows lead to feedJobsSubmodule(): blocks of jobs and blocks
    // of searches and hires are shown by the same module.
    static const std::vector<Case> table{
        {&feedMainBlockIs<QVFeedBlockNewsSimple>,
         &QVFeedMainSubmodulesFactory::feedNewsSimpleSubmodule},
        {&feedMainBlockIs<QVFeedBlockNewsBig>, &QVFeedMainSubmodulesFactory::feedNewsBigSubmodule},
        {&feedMainBlockIs<QVFeedBlockEvents>, &QVFeedMainSubmodulesFactory::feedEventsSubmodule},
        {&feedMainBlockIs<QVFeedBlockRankings>,
         &QVFeedMainSubmodulesFactory::feedRankingsSubmodule},
        {&feedMainBlockIs<QVFeedBlockSyndicateBanner>,
         &QVFeedMainSubmodulesFactory::feedSyndicateBannerSubmodule},
        {&feedMainBlockIs<QVFeedBlockPeople>, &QVFeedMainSubmodulesFactory::feedPeopleSubmodule},
        {&feedMainBlockIs<QVFeedBlockJobs>, &QVFeedMainSubmodulesFactory::feedJobsSubmodule},
        {&feedMainBlockIs<QVFeedBlockSearchesAndHires>,
         &QVFeedMainSubmodulesFactory::feedJobsSubmodule},
        {&feedMainBlockIs<QVFeedBlockSyndicate>,
         &QVFeedMainSubmodulesFactory::feedSyndicateCarouselSubmodule},
    };
    return table;
}

// Null is a normal answer here, both for a null block and for a block that no row matches, so
// callers must check the result before using it.
std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::submoduleInputForBlock(
    const std::shared_ptr<QVFeedBlock>& block) const {
    if (!block) return nullptr;
    // For example, a block that is a QVFeedBlockSearchesAndHires and none of the other listed
    // classes fails the first seven tests, passes the eighth and gets the result of
    // feedJobsSubmodule(); the ninth row is not tried.
    for (const auto& c : cases())
        if (c.matches(*block)) return (this->*c.make)();
    return nullptr;
}

// The makers share one shape so that their addresses fit Case::make. QVRequired receives the field
// together with its name as text, so renaming a field means changing the string as well.
std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedNewsSimpleSubmodule() const {
    return QVRequired(*this, feedNewsSimpleAssembly, "feedNewsSimpleAssembly")
        .presenterFeedNewsSimpleModule();
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedNewsBigSubmodule() const {
    return QVRequired(*this, feedNewsBigAssembly, "feedNewsBigAssembly")
        .presenterFeedNewsBigModule();
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedEventsSubmodule() const {
    return QVRequired(*this, feedEventsAssembly, "feedEventsAssembly").presenterFeedEventsModule();
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedRankingsSubmodule() const {
    return QVRequired(*this, feedRankingsAssembly, "feedRankingsAssembly")
        .presenterFeedRankingsModule();
}

std::shared_ptr<QVFeedSubmoduleInput>
QVFeedMainSubmodulesFactory::feedSyndicateBannerSubmodule() const {
    return QVRequired(*this, feedSyndicateBannerAssembly, "feedSyndicateBannerAssembly")
        .presenterFeedSyndicateBannerModule();
}

std::shared_ptr<QVFeedSubmoduleInput>
QVFeedMainSubmodulesFactory::feedSyndicateCarouselSubmodule() const {
    return QVRequired(*this, feedSyndicateCarouselAssembly, "feedSyndicateCarouselAssembly")
        .presenterFeedSyndicateCarouselModule();
}

// Serves two rows of the table and is not told which one matched, so the submodule has to learn
// the kind of block from the block it is given later.
std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedJobsSubmodule() const {
    return QVRequired(*this, feedJobsAssembly, "feedJobsAssembly")
        .presenterJobsSearchAndHiresModule();
}

std::shared_ptr<QVFeedSubmoduleInput> QVFeedMainSubmodulesFactory::feedPeopleSubmodule() const {
    return QVRequired(*this, feedPeopleAssembly, "feedPeopleAssembly").presenterPeopleModule();
}

// Every assembly field a maker reads is announced here. A new maker's field needs its own line,
// since nothing else in this class fills it.
void QVFeedMainSubmodulesFactory::declare() {
    collaborator(feedNewsSimpleAssembly);
    collaborator(feedNewsBigAssembly);
    collaborator(feedEventsAssembly);
    collaborator(feedRankingsAssembly);
    collaborator(feedSyndicateBannerAssembly);
    collaborator(feedSyndicateCarouselAssembly);
    collaborator(feedPeopleAssembly);
    collaborator(feedJobsAssembly);
}
