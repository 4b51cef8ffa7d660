/*
 * Builds the table rows around the card strips, asking the row assembly for each carousel row and
 * then giving that row its strip.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Factories/QVFeedSyndicateCarouselCellItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedSyndicateCarouselCellItemsFactory::cellItemsWithCollectionViewSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) {
    // Checked before any row is made, so the assembly is required even when there are no strips.
    auto& rows = QVRequired(*this, assemblyTableViewCellItemFeedSyndicateCarouselModule,
                            "assemblyTableViewCellItemFeedSyndicateCarouselModule");
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    // The spacers do not depend on the input: no strips still give two rows, 16 high together, and
    // one strip gives three rows.
    items.push_back(spacerTableViewCellItemWithHeight(kSpacerHeight));
    for (const auto& sectionItem : sectionItems) {
        std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem> row =
            rows.cellItemFeedSyndicateCarouselModule();
        // The assembly leaves the strip unset, so it has to be assigned before the row is used.
        row->sectionItem = sectionItem;
        items.push_back(row);
    }
    items.push_back(spacerTableViewCellItemWithHeight(kSpacerHeight));
    return items;
}
