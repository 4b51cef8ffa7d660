/*
 * Feeds a choice setting into its table cell and tells the table how high the row is. Registration
 * and dequeuing share one reuse identifier, so the cell class has to be registered before a cell
 * is asked for. The same configureCell serves visible cells and the hidden cell used for
 * measuring.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesPickerTableViewCell.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesRowHeight.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVPreferencesPickerTableViewCellItem::cellReuseIdentifier() {
    return "QVPreferencesPickerTableViewCellItem";
}

std::shared_ptr<QVSetting> QVPreferencesPickerTableViewCellItem::object() const {
    return setting;
}

// The measuring cell is filled through configureCell, laid out at the table's size and asked for
// its cellHeight; 1 is added to that.
double QVPreferencesPickerTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return preferencesRowHeight<QVPreferencesPickerTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVPreferencesPickerTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVPreferencesPickerTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVPreferencesPickerTableViewCell>(
        cellReuseIdentifier());
}

// Runs for measuring as well as for display, so whatever affects the height must be set here. A
// cell of another type is left untouched.
void QVPreferencesPickerTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVPreferencesPickerTableViewCell>(cell);
    if (!row) return;
    // The style turns off the selection look; the tap still arrives through the item's select
    // block.
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // Missing texts become empty strings, so a reused cell does not keep the words of its former
    // row.
    row->titleLabel()->setText(setting ? setting->objectDescription.value_or("") : "");
    row->selectView()->titleLabel()->setText(
        setting ? setting->settingValueDisplayName().value_or("") : "");
    // The row and its select view are both marked, as each had a text changed that its layout may
    // depend on.
    row->setNeedsLayout();
    row->selectView()->setNeedsLayout();
}
