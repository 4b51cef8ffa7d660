/*
 * Wraps each feed object in a fresh card item and returns the items in input order, so an empty
 * input gives an empty list and a repeated object gets a card of its own each time.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionCellItemsFactory.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/Cells/QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem.h"

std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
QVFeedSyndicateCarouselCollectionCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) const {
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>> items;
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedSyndicateCarouselCollectionBaseCollectionViewCellItem>();
        // Going through setObject, not just storing the object, also arms the fade-in of the
        // card's texts.
        item->setObject(object);
        items.push_back(item);
    }
    return items;
}
