/*
 * Feeds an on/off setting into its table cell and measures the row. It sets the switch once, while
 * configuring; after that the cell follows the row's selection. The display manager has to select
 * the row of a switched-on setting, since configuring a cell does not select it.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesSwitchTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/Presentation/Modules/Preferences/View/Cells/QVPreferencesSwitchTableViewCell.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesRowHeight.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Switch.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVPreferencesSwitchTableViewCellItem::cellReuseIdentifier() {
    return "QVPreferencesSwitchTableViewCellItem";
}

std::shared_ptr<QVSetting> QVPreferencesSwitchTableViewCellItem::object() const {
    return setting;
}

// Measured on a kept cell: a text 40 high gives 64 from the cell's insets and 65 with the added 1.
double QVPreferencesSwitchTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return preferencesRowHeight<QVPreferencesSwitchTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVPreferencesSwitchTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVPreferencesSwitchTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVPreferencesSwitchTableViewCell>(
        cellReuseIdentifier());
}

// Also runs on the measuring cell, so it must do no more than fill the cell it is given.
void QVPreferencesSwitchTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVPreferencesSwitchTableViewCell>(cell);
    if (!row) return;
    // No selection look is drawn, since the switch itself shows whether the row is selected.
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    row->textLabel()->setText(setting ? setting->objectDescription.value_or("") : "");
    // Set without animation, so a reused cell does not slide over from its former row's state. A
    // null setting shows as off.
    row->switchView()->setOn(setting && setting->settingValue, false);
    row->setNeedsLayout();
}
