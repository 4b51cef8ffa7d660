/*
 * Joins two steps into one: the cell factory turns the objects into card items, and a new
 * collection section is built around them. An empty list of objects still gives a section, only
 * without cards.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Factories/QVFeedSyndicateCarouselCollectionCellItemsFactory.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

std::shared_ptr<KVBCollectionViewSectionItem>
QVFeedSyndicateCarouselCollectionSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) const {
    // Needs cellItemsFactory to be injected beforehand.
    return std::make_shared<KVBCollectionViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects));
}
