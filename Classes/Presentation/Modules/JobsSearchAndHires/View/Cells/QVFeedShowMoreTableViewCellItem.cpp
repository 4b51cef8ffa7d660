/*
 * Links the show-more row to its cell: the item registers the cell class, dequeues a cell under
 * the same identifier, writes its count into it and measures its height on such a cell.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCellItem.h"

#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCell.h"
#include "Platform/UI/TableView.h"

// Registration and dequeuing both take the identifier from here; if they differed, the table would
// find no class for it.
std::string QVFeedShowMoreTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedShowMoreTableViewCellItem";
}

double QVFeedShowMoreTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVFeedShowMoreTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVFeedShowMoreTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedShowMoreTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedShowMoreTableViewCell>(
        cellReuseIdentifier());
}

void QVFeedShowMoreTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A cell of another class is left as it is.
    if (auto showMore = std::dynamic_pointer_cast<QVFeedShowMoreTableViewCell>(cell))
        showMore->setCount(count);
}
