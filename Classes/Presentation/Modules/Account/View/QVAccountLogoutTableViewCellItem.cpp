/*
 * Backs the logout row: it supplies a cell of its own class and sets its one fixed, localized
 * title.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountLogoutTableViewCellItem.h"

#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountLogoutTableViewCell.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

// Registration and dequeuing both go through this method, so the table finds the class that was
// registered.
std::string QVAccountLogoutTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountLogoutTableViewCell";
}

double QVAccountLogoutTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVAccountLogoutTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountLogoutTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountLogoutTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountLogoutTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // The title label belongs to the base cell class, so no cast is needed; a null cell is
    // skipped.
    if (cell) cell->textLabel()->setText(QVLocalizedString("Log out"));
}
