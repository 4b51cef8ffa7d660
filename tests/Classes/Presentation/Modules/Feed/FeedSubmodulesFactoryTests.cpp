/*
 * Checks that a factory turns each of nine kinds of feed block into a module of the matching
 * presenter class, and that a block kind without a module gives null. The test builds a container
 * from a list of assemblies, takes the factory out of it, and walks a table that pairs a block
 * with a check on the module's class. Each block is handed to the factory twice, so that both the
 * kind and the newness of the result are tested.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockEvents.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockFirms.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsBig.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicate.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSyndicateBanner.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Assembly/QVFeedMainSubmodulesFactory.h"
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
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Assembly/QVFeedSyndicateCarouselCollectionAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"
#include "Platform/Container/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

TEST(FeedSubmodulesFactory, EveryShownBlockKindGetsAFreshModuleOfItsOwnKind) {
    // The container is told its assemblies one by one: the modules', the nested ones for the
    // carousel and people modules, and the factory's own.
    platform::Container container(
        {platform::AssemblyClass::of<QVFeedNewsSimpleAssembly>(),
         platform::AssemblyClass::of<QVFeedNewsBigAssembly>(),
         platform::AssemblyClass::of<QVFeedEventsAssembly>(),
         platform::AssemblyClass::of<QVFeedRankingsAssembly>(),
         platform::AssemblyClass::of<QVFeedSyndicateBannerAssembly>(),
         platform::AssemblyClass::of<QVFeedSyndicateCarouselAssembly>(),
         platform::AssemblyClass::of<QVFeedSyndicateCarouselCollectionAssembly>(),
         platform::AssemblyClass::of<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>(),
         platform::AssemblyClass::of<QVPeopleAssembly>(),
         platform::AssemblyClass::of<QVPeopleSubmoduleAssembly>(),
         platform::AssemblyClass::of<QVPeopleBaseTableViewCellItemAssembly>(),
         platform::AssemblyClass::of<QVJobsSearchAndHiresAssembly>(),
         platform::AssemblyClass::of<QVFeedMainSubmodulesFactory>()});
    auto factory = container.assembly<QVFeedMainSubmodulesFactory>();
    using Is = std::function<bool(const std::shared_ptr<QVFeedSubmoduleInput>&)>;
    // The argument only carries a type. Callers pass a null pointer cast to the wanted presenter,
    // and the lambda reads its static type without dereferencing it, so a null QVPeoplePresenter
    // pointer yields a check for QVPeoplePresenter.
    auto is = [](auto* kind) -> Is {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        // The cast gives null both for a module of another class and for a null module, so a
        // factory that returns nothing fails here too. A class derived from Kind would pass.
        return
            [](const auto& module) { return std::dynamic_pointer_cast<Kind>(module) != nullptr; };
    };
    // Two rows, "jobs" and "searches and hires", expect the same presenter class, so the mapping
    // from block to module is not one to one.
    struct Case {
        // Used only in failure messages, to tell which row of the table went wrong.
        std::string name;
        // The blocks are default-constructed and get no feed objects here, so the factory has to
        // choose by the kind of block and not by what it contains.
        std::shared_ptr<QVFeedBlock> block;
        Is expected;
    } cases[] = {
        {"news", std::make_shared<QVFeedBlockNewsSimple>(),
         is(static_cast<QVFeedNewsSimplePresenter*>(nullptr))},
        {"big news", std::make_shared<QVFeedBlockNewsBig>(),
         is(static_cast<QVFeedNewsBigPresenter*>(nullptr))},
        {"events", std::make_shared<QVFeedBlockEvents>(),
         is(static_cast<QVFeedEventsPresenter*>(nullptr))},
        {"rankings", std::make_shared<QVFeedBlockRankings>(),
         is(static_cast<QVFeedRankingsPresenter*>(nullptr))},
        {"banner", std::make_shared<QVFeedBlockSyndicateBanner>(),
         is(static_cast<QVFeedSyndicateBannerPresenter*>(nullptr))},
        {"carousel", std::make_shared<QVFeedBlockSyndicate>(),
         is(static_cast<QVFeedSyndicateCarouselPresenter*>(nullptr))},
        {"people", std::make_shared<QVFeedBlockPeople>(),
         is(static_cast<QVPeoplePresenter*>(nullptr))},
        {"jobs", std::make_shared<QVFeedBlockJobs>(),
         is(static_cast<QVJobsSearchAndHiresPresenter*>(nullptr))},
        {"searches and hires", std::make_shared<QVFeedBlockSearchesAndHires>(),
         is(static_cast<QVJobsSearchAndHiresPresenter*>(nullptr))},
    };
    for (const Case& c : cases) {
        auto first = factory->submoduleInputForBlock(c.block);
        // The same block object is passed again, so a factory that kept one module per block or
        // per kind would be caught. Holding on to the first result matters: once freed, its
        // address could be reused and two separate modules would compare equal.
        auto second = factory->submoduleInputForBlock(c.block);
        EXPECT_TRUE(c.expected(first)) << c.name;
        // Two null results would fail here as well, because null equals null.
        EXPECT_NE(first, second) << c.name;
    }
    EXPECT_EQ(factory->submoduleInputForBlock(std::make_shared<QVFeedBlockFirms>()), nullptr);
}
