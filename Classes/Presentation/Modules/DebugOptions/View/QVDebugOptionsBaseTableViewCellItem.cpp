/*
 * Supplies the table with the height, cell and text of one debug row. The cell class has to be
 * registered before cellForTableView dequeues by the same identifier.
 */
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsBaseTableViewCellItem.h"

#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

double QVDebugOptionsBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVDebugOptionsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
}

void QVDebugOptionsBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<platform::TableViewCell>(kCellIdentifier);
}

void QVDebugOptionsBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // Cells are reused, so the title is set each time and replaces the previous row's text.
    cell->textLabel()->setText(title);
}
