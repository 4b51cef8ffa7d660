/*
 * Gives each card of the passed sections a tap handler. When tapped, the handler clears the
 * selection, looks up the card's current object and reports it to the output, so a card whose
 * object was changed after the setup reports the new one.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionDataDisplayManager.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionViewOutput.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Platform/UI/CollectionView.h"

void QVFeedSyndicateCarouselCollectionDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) {
    for (const auto& sectionItem : sectionItems) {
        // Empty section pointers and items of other types are skipped, not treated as errors.
        if (!sectionItem) continue;
        for (const auto& cellItem : sectionItem->cellItems()) {
            auto card = std::dynamic_pointer_cast<
                QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem>(cellItem);
            if (!card) continue;
            // The handler is stored in the card itself, so a strong capture would make the card
            // own itself and never be released.
            std::weak_ptr<QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem> weakCard =
                card;
            // The manager holds no card, so a card may keep it.
            auto self = shared_from_this();
            card->itemDidSelectBlock = [self, weakCard](platform::CollectionView& collectionView,
                                                        const platform::IndexPath& indexPath) {
                // Deselecting comes first and does not depend on a listener, so the highlight
                // fades even when nobody hears the tap.
                collectionView.deselectItemAtIndexPathAnimated(indexPath, true);
                auto tapped = weakCard.lock();
                if (auto receiver = self->output.lock())
                    receiver->viewDidSelectCellWithObject(tapped ? tapped->object() : nullptr);
            };
        }
    }
}
