/*
 * Turns strips of cards into one table section, leaving the choice and order of rows, spacers
 * included, to the cell items factory.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVFeedSyndicateCarouselSectionItemsFactory::sectionItemWithCollectionViewSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) const {
    // The cell items factory must be injected before this call, even for an empty list.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsWithCollectionViewSectionItems(sectionItems));
}
