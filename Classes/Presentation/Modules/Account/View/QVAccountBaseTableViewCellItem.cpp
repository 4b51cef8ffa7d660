/*
 * Backs a plain settings row: it registers and dequeues the cell under one identifier and copies
 * the title and optional value into the cell's two labels.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountBaseTableViewCellItem.h"

#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountBaseTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVAccountBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountBaseTableViewCell";
}

double QVAccountBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVAccountBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountBaseTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // Dequeuing may yield no cell, in which case there is nothing to fill.
    if (!cell) return;
    cell->textLabel()->setText(title);
    // A missing value is written as empty text, otherwise a reused cell would keep the value of
    // the row it showed before.
    cell->detailTextLabel()->setText(subtitle.value_or(""));
    cell->setNeedsLayout();
}
