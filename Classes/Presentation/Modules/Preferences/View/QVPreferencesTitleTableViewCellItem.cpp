/*
 * Feeds a section's display name into a title cell of fixed height. As with the setting rows, the
 * cell class must be registered under the shared identifier before the table can dequeue one.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTitleTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesTitleTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVPreferencesTitleTableViewCellItem::cellReuseIdentifier() {
    return "QVPreferencesTitleTableViewCellItem";
}

// Hands out the section as a QVSetting, which makes title rows part of the search by code.
std::shared_ptr<QVSetting> QVPreferencesTitleTableViewCellItem::object() const {
    return section;
}

// One line of text needs no measuring, so the table's width plays no part.
double QVPreferencesTitleTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVPreferencesTitleTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVPreferencesTitleTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVPreferencesTitleTableViewCell>(
        cellReuseIdentifier());
}

void QVPreferencesTitleTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // No cast to the title cell is needed, because the text label belongs to the base cell.
    if (!cell) return;
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->textLabel()->setText(section ? section->displayName.value_or("") : "");
    cell->setNeedsLayout();
}
