/*
 * Backs the table row that holds the card strip: it sizes the row from the table's width and, when
 * a cell is configured, has the data display manager show the card section in the cell's
 * collection view. The item, not the reusable cell, holds the section and the scroll position.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"

double
QVFeedSyndicateCarouselBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // The row is slightly taller than the table is wide: a width of 320 gives a height of 336.
    return kHeightRatio * tableView.bounds().size.width;
}

std::shared_ptr<platform::TableViewCell>
QVFeedSyndicateCarouselBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVFeedSyndicateCarouselBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedSyndicateCarouselTableViewCell>(
        kCellReuseIdentifier);
}

void QVFeedSyndicateCarouselBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVFeedSyndicateCarouselTableViewCell>(cell);
    if (!row) return;
    // The row passes itself along as the owner of the strip, so it must be held by a shared
    // pointer.
    QVRequired(*this, dataDisplayManager, "dataDisplayManager")
        .displaySectionItemsInCollectionViewManagedByCellItem({sectionItem}, row->collectionView(),
                                                              shared_from_this());
    // Restored after the cards are handed over, because a reused collection view may still stand
    // at the position of the row it showed before.
    row->collectionView()->setContentOffset(collectionOffset);
}
