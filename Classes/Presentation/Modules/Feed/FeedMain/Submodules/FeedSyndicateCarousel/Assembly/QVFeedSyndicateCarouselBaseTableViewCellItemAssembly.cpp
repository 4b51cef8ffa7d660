/*
 * Defines a carousel row and the data display manager that the row depends on. Resolving the row
 * runs its setter, which resolves the manager through the second accessor, so the dependency goes
 * one way and there is no cycle. The strip of cards is not set here: the cell items factory
 * assigns it after it gets the row.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Assembly/QVFeedSyndicateCarouselBaseTableViewCellItemAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager.h"

void QVFeedSyndicateCarouselBaseTableViewCellItemAssembly::declare() {
    accessors(
        &QVFeedSyndicateCarouselBaseTableViewCellItemAssembly::cellItemFeedSyndicateCarouselModule,
        &QVFeedSyndicateCarouselBaseTableViewCellItemAssembly::
            cellItemDataDisplayManagerFeedSyndicateCarouselModule);
}

std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem>
QVFeedSyndicateCarouselBaseTableViewCellItemAssembly::cellItemFeedSyndicateCarouselModule() {
    return define<QVFeedSyndicateCarouselBaseTableViewCellItem>(
        "cellItemFeedSyndicateCarouselModule",
        {{"dataDisplayManager", [this](auto& row) {
              // The row comes back with its manager already in place, so callers add only the
              // section item.
              row.dataDisplayManager = cellItemDataDisplayManagerFeedSyndicateCarouselModule();
          }}});
}

std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager>
QVFeedSyndicateCarouselBaseTableViewCellItemAssembly::
    cellItemDataDisplayManagerFeedSyndicateCarouselModule() {
    return define<QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager>(
        "cellItemDataDisplayManagerFeedSyndicateCarouselModule");
}
