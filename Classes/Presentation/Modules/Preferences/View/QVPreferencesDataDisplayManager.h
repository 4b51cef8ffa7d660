/*
 * Declares the link between the settings models and the two views that show them. The factories
 * are supplied from outside, while the managers are made on first use and then kept. A display
 * call has to come first, since updates, reloads and row searches have nothing to work on before
 * it.
 */
#pragma once

#include "Platform/UI/IndexPath.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class PickerView;
class ScrollViewDelegate;
class TableView;
} // namespace platform

class KVBPickerViewManager;
class KVBTableViewManager;
class QVBoolSetting;
class QVPreferencesPickerComponentsFactory;
class QVPreferencesSectionItemsFactory;
class QVPreferencesViewOutput;
class QVSetting;
class QVSettingsSection;
class QVTextSetting;

// Shows the settings in the table with the switched-on rows selected, re-reads one row, and
// fills the value picker. Rows are found by the setting's code. Main thread only.
class QVPreferencesDataDisplayManager {
public:
    std::shared_ptr<QVPreferencesViewOutput> output;
    // Needed by the time of the first table display, which asks it for the rows.
    std::shared_ptr<QVPreferencesSectionItemsFactory> sectionItemsFactory;
    // Needed once a picker is to be filled; the table works without it.
    std::shared_ptr<QVPreferencesPickerComponentsFactory> pickerComponentsFactory;
    // Weak because the screen sets itself here and also uses this object. It is passed on at each
    // table display, so it has to be set before that.
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    // Null until the first table display.
    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    void displaySettingsSectionsInTableView(
        const std::vector<std::shared_ptr<QVSettingsSection>>& sections,
        const std::shared_ptr<platform::TableView>& tableView);
    void
    updateBoolSettingsSelectionAnimated(const std::vector<std::shared_ptr<QVBoolSetting>>& settings,
                                        bool animated);
    // Empty when the setting is null, has no code or has no row.
    std::optional<platform::IndexPath>
    indexPathForSetting(const std::shared_ptr<QVSetting>& setting) const;
    void reloadSettingAnimated(const std::shared_ptr<QVSetting>& setting, bool animated);
    void displayTextSettingInPickerView(const std::shared_ptr<QVTextSetting>& setting,
                                        const std::shared_ptr<platform::PickerView>& pickerView);

private:
    std::shared_ptr<KVBTableViewManager> tableViewManager_;
    // Bound to the picker view of the first fill.
    std::shared_ptr<KVBPickerViewManager> pickerViewManager_;
};
