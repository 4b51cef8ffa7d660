/*
 * Puts the notifications strip into one table row. Configuring the row hands its single section
 * and the cell's collection view to the data display manager, wires the cards' events and then
 * restores the saved scroll position. The item must be owned by a shared_ptr, since it passes
 * itself on with shared_from_this.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsTableViewCell.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"

double
QVFeedNotificationsBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // The height follows the table's width: 320 wide gives 320 * 0.73125 = 234.
    return kHeightRatio * tableView.bounds().size.width;
}

std::shared_ptr<platform::TableViewCell>
QVFeedNotificationsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVFeedNotificationsBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedNotificationsTableViewCell>(
        kCellReuseIdentifier);
}

void QVFeedNotificationsBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVFeedNotificationsTableViewCell>(cell);
    if (!row) return;
    auto& manager = QVRequired(*this, dataDisplayManager, "dataDisplayManager");
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>> sections{sectionItem};
    manager.displaySectionItemsInCollectionViewManagedByCellItem(sections, row->collectionView(),
                                                                 shared_from_this());
    manager.setupEventsHandlingForSectionItems(sections);
    // Comes after the cards are in place. scrollViewDidScroll keeps collectionOffset up to date,
    // and a reused cell's collection view may stand at another position.
    row->collectionView()->setContentOffset(collectionOffset);
}
