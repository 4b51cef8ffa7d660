/*
 * Makes a thin row out of the plain base cell by showing its separator. The identifier comes from
 * the item's class and not the cell's, so these cells are not mixed with base cells registered
 * under other names.
 */
#include "Classes/Presentation/CommonCellItems/QVFeedSeparatorTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVBaseTableViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVFeedSeparatorTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(*this));
}

double QVFeedSeparatorTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVFeedSeparatorTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

// Must run before cellForTableView, which dequeues under the same identifier.
void QVFeedSeparatorTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBaseTableViewCell>(cellReuseIdentifier());
}

void QVFeedSeparatorTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // The line is switched on explicitly; a cell of another type only loses its selection
    // highlight.
    if (auto base = std::dynamic_pointer_cast<QVBaseTableViewCell>(cell))
        base->setSeparatorHidden(false);
}
