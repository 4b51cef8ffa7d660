/*
 * Turns a feed block into a table section and forwards the carousel's events to the host. The
 * block's objects first become one strip of cards in the nested collection module, then that strip
 * becomes a table section, and the view attaches its event handling before the section is
 * returned. Card taps and drag starts come back through this presenter, which drops them when no
 * host is present.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Presenter/QVFeedSyndicateCarouselModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Presenter/QVFeedSyndicateCarouselCollectionModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselViewInput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

std::shared_ptr<platform::ModuleOutput> QVFeedSyndicateCarouselPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedSyndicateCarouselPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // The host interface derives virtually from ModuleOutput, so only a dynamic cast can go back
    // down to it. An output of another type becomes null, and later events are then dropped.
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedSyndicateCarouselModuleOutput>(output);
}

void QVFeedSyndicateCarouselPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedSyndicateCarouselPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    // A null block and a block without objects both give an empty list, so the section is still
    // built.
    auto cards =
        QVRequired(*this, submoduleInput, "submoduleInput")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    // All cards go into a single strip, so the table shows one carousel row between its two
    // spacers.
    auto sectionItem = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                           .sectionItemWithCollectionViewSectionItems({cards});
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedSyndicateCarouselPresenter::didTriggerSwipeRightEvent() {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedSyndicateCarouselDidTriggerSwipeRightEvent();
}

void QVFeedSyndicateCarouselPresenter::didTriggerSwipeLeftEvent() {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedSyndicateCarouselDidTriggerSwipeLeftEvent();
}

void QVFeedSyndicateCarouselPresenter::moduleFeedSyndicateCarouselCollectionDidSelectCellWithObject(
    const std::shared_ptr<QVFeedSyndicateCarouselCollectionModuleInput>&,
    const std::shared_ptr<QVFeedObject>& object) {
    // The host is told about this module, not the nested collection that reported the tap.
    // shared_from_this() requires the presenter to be owned by a shared_ptr.
    if (auto output = moduleOutput_.lock())
        output->moduleFeedSyndicateCarouselDidSelectCollectionViewCellWithObject(shared_from_this(),
                                                                                 object);
}
