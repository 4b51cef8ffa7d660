/*
 * Measures and fills the table row that holds a cloud's chips. The height comes from laying the
 * chips out in an offscreen cell at the table's width, and configureCell later puts the same
 * section into the visible cell. Both read expanded, so the measured and the shown row agree. A
 * show-more request flips that flag and tells the owner through a block.
 */
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataDisplayManager.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataSizeManager.h"
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudCollectionTableViewCell.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/TableView.h"

double QVTagCloudBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // One measuring cell for every cloud row of the process; main thread only.
    static const auto measuringCell = std::make_shared<QVTagCloudCollectionTableViewCell>();
    // Measuring has its own manager because dataDisplayManager would replace the collection
    // manager that drives the visible row.
    QVRequired(*this, dataSizeManager, "dataSizeManager")
        .displaySectionItemsInCollectionViewManagedByCellItem(
            {sectionItem}, measuringCell->collectionView(), shared_from_this());
    // The measuring cell still holds the state of the row measured before, so expanded is set each
    // time.
    measuringCell->setExpanded(expanded);
    // The width must be in place before layout, since it decides how many lines the chips wrap
    // into.
    measuringCell->setBounds(
        {0, 0, tableView.bounds().size.width, measuringCell->bounds().size.height});
    measuringCell->setNeedsLayout();
    // Forces the layout now; cellHeight() is read straight after it. A cellHeight() of 120 makes
    // the row 121 high.
    measuringCell->layoutIfNeeded();
    return measuringCell->cellHeight() + 1;
}

std::shared_ptr<platform::TableViewCell>
QVTagCloudBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVTagCloudBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVTagCloudCollectionTableViewCell>(
        kCellReuseIdentifier);
}

void QVTagCloudBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVTagCloudCollectionTableViewCell>(cell);
    if (!row) return;
    // The section goes in before the offset is restored, so there is content to scroll to.
    QVRequired(*this, dataDisplayManager, "dataDisplayManager")
        .displaySectionItemsInCollectionViewManagedByCellItem({sectionItem}, row->collectionView(),
                                                              shared_from_this());
    row->collectionView()->setContentOffset(collectionOffset);
    // This and the settings after it are written each time, since a reused row may last have shown
    // another cloud.
    row->collectionView()->setUserInteractionEnabled(selectionEnabled);
    row->setExpanded(expanded);
    row->setDelegate(
        std::static_pointer_cast<QVTagCloudCollectionTableViewCellDelegate>(shared_from_this()));
    row->setNeedsLayout();
    row->layoutIfNeeded();
}

void QVTagCloudBaseTableViewCellItem::tagCloudCollectionTableViewCellDidRequestShowMore(
    const std::shared_ptr<QVTagCloudCollectionTableViewCell>&) {
    // Set before the block runs, so if the owner reloads the row from there, the new height is
    // already the expanded one. The block is optional, and calling an empty one would throw.
    expanded = true;
    if (itemDidRequestShowMoreBlock) itemDidRequestShowMoreBlock();
}
