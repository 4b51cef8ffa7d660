/*
 * Connects the swipe blocks of the carousel's rows to output. Null sections and cell items of
 * another type are passed over, and a second call on the same rows replaces their blocks.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

void QVFeedSyndicateCarouselDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) {
    // The blocks hold this object strongly, so it lives at least as long as a row keeps one.
    // output is locked at each swipe, and a swipe after the receiver is gone does nothing.
    auto self = shared_from_this();
    for (const auto& sectionItem : sectionItems) {
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto row =
                std::dynamic_pointer_cast<QVFeedSyndicateCarouselBaseTableViewCellItem>(cellItem);
            if (!row) continue;
            row->swipeRightBlock = [self] {
                if (auto receiver = self->output.lock()) receiver->didTriggerSwipeRightEvent();
            };
            row->swipeLeftBlock = [self] {
                if (auto receiver = self->output.lock()) receiver->didTriggerSwipeLeftEvent();
            };
        }
    }
}
