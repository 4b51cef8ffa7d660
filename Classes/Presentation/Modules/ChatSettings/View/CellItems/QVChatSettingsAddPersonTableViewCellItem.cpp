/*
 * Supplies the table with the "Add person" row: registers the cell class, dequeues a cell and
 * fills in its title. Registration and dequeuing share one identifier, and the class has to be
 * registered before a cell is requested.
 */
#include "Classes/Presentation/Modules/ChatSettings/View/CellItems/QVChatSettingsAddPersonTableViewCellItem.h"

#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsAddPersonTableViewCell.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVChatSettingsAddPersonTableViewCellItem::cellReuseIdentifier() {
    return "QVChatSettingsAddPersonTableViewCell";
}

double QVChatSettingsAddPersonTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatSettingsAddPersonTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // The cell comes back without its title; configureCell sets that separately.
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatSettingsAddPersonTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatSettingsAddPersonTableViewCell>(
        cellReuseIdentifier());
}

void QVChatSettingsAddPersonTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A null cell or one of another class fails the cast and is left as it is. The text is
    // localized first and then uppercased, so translations are stored in normal case.
    if (auto row = std::dynamic_pointer_cast<QVChatSettingsAddPersonTableViewCell>(cell))
        row->titleLabel()->setText(platform::uppercaseString(QVLocalizedString("Add person")));
}
