/*
 * Connects the settings models with the table and the value picker. Displaying sections creates
 * the table manager once, hands it the rows and then selects the rows of the switched-on settings,
 * because a row's selection stands for its on state. Later updates go from a setting to its row
 * through indexPathForSetting and do nothing when no row is found. The picker path works alike:
 * fill the column, reload, then turn to the current value.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Settings/QVBoolSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerComponentsFactory.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesTableViewCellItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewRowAnimation.h"

void QVPreferencesDataDisplayManager::displaySettingsSectionsInTableView(
    const std::vector<std::shared_ptr<QVSettingsSection>>& sections,
    const std::shared_ptr<platform::TableView>& tableView) {
    // The manager stays bound to the table of the first call, so later calls should pass the same
    // one.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    // Rows must be in place before the selection below, which finds its index paths by searching
    // them.
    tableViewManager_->setSectionItems(QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                                           .sectionItemsForObjects(sections));
    // Just the switched-on settings are gathered, so the update at the end makes select calls and
    // no deselect calls.
    std::vector<std::shared_ptr<QVBoolSetting>> switchedOn;
    for (const auto& section : sections) {
        if (!section || !section->settings) continue;
        for (const auto& setting : *section->settings) {
            auto onOff = std::dynamic_pointer_cast<QVBoolSetting>(setting);
            if (onOff && onOff->settingValue) switchedOn.push_back(onOff);
        }
    }
    updateBoolSettingsSelectionAnimated(switchedOn, false);
}

// Brings the rows' selection in line with the values the settings hold now. Settings without a row
// are skipped, and before the first display the call does nothing.
void QVPreferencesDataDisplayManager::updateBoolSettingsSelectionAnimated(
    const std::vector<std::shared_ptr<QVBoolSetting>>& settings, bool animated) {
    if (!tableViewManager_) return;
    auto table = tableViewManager_->tableView();
    if (!table) return;
    for (const auto& setting : settings) {
        // A null setting yields no path, so the value is read below from a setting that exists.
        const auto path = indexPathForSetting(setting);
        if (!path) continue;
        if (setting->settingValue)
            table->selectRowAtIndexPathAnimatedScrollPosition(
                *path, animated, platform::TableViewScrollPosition::None);
        else
            table->deselectRowAtIndexPathAnimated(*path, animated);
    }
}

// Walks the rows from the top and returns the first whose object has the same code. Title rows
// take part too, since their object is the section, so codes have to be unique across sections and
// settings.
std::optional<platform::IndexPath> QVPreferencesDataDisplayManager::indexPathForSetting(
    const std::shared_ptr<QVSetting>& setting) const {
    // A setting without a code is refused here: two unset codes compare equal, and it would match
    // the first row that has none.
    if (!tableViewManager_ || !setting || !setting->settingCode) return std::nullopt;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row) {
            // Rows that do not implement the protocol give a null item and are passed over, but
            // they still count in the row index.
            auto item =
                std::dynamic_pointer_cast<QVPreferencesTableViewCellItemProtocol>(rows[row]);
            auto object = item ? item->object() : nullptr;
            if (object && object->settingCode == setting->settingCode)
                return platform::IndexPath{static_cast<int64_t>(section),
                                           static_cast<int64_t>(row)};
        }
    }
    return std::nullopt;
}

// The argument serves to find the row by its code. The row is drawn from the object its own item
// holds, so a change has to be made in that object to show up.
void QVPreferencesDataDisplayManager::reloadSettingAnimated(
    const std::shared_ptr<QVSetting>& setting, bool animated) {
    const auto path = indexPathForSetting(setting);
    if (!path || !tableViewManager_ || !tableViewManager_->tableView()) return;
    tableViewManager_->tableView()->reloadRowsAtIndexPathsWithRowAnimation(
        {*path}, animated ? platform::TableViewRowAnimation::Automatic
                          : platform::TableViewRowAnimation::None);
}

// Fills the wheel with the setting's values and turns it to the current one without animation. For
// values a, b, c and a current value of b, it selects row 1 of column 0.
void QVPreferencesDataDisplayManager::displayTextSettingInPickerView(
    const std::shared_ptr<QVTextSetting>& setting,
    const std::shared_ptr<platform::PickerView>& pickerView) {
    if (!pickerViewManager_)
        pickerViewManager_ = KVBPickerViewManager::createWithPickerView(pickerView);
    pickerViewManager_->setComponentItems(
        QVRequired(*this, pickerComponentsFactory, "pickerComponentsFactory")
            .componentItemsForTextSetting(setting));
    // The reload comes before the selection, which needs the new rows to exist.
    pickerView->reloadAllComponents();
    // Without a current value nothing is selected; the check also keeps an unset value from
    // matching an entry that has none.
    if (!setting || !setting->acceptableValues || !setting->settingValue) return;
    const auto& values = *setting->acceptableValues;
    // The index doubles as the wheel's row because the components factory makes a row for every
    // entry, null ones included. The first match wins, and with no match the wheel stays as the
    // reload left it.
    for (size_t index = 0; index < values.size(); ++index) {
        if (values[index] && values[index]->settingValue == setting->settingValue) {
            pickerView->selectRowInComponentAnimated(static_cast<int64_t>(index), 0, false);
            return;
        }
    }
}
