/*
 * Builds the picker's single column from a setting's acceptable values, one row per value in the
 * given order. Selecting a row passes the value together with its setting to the output. A null
 * setting or one without values gives an empty column, not a missing one.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerComponentsFactory.h"

#include "Classes/BusinessLogic/Models/Settings/QVTextSetting.h"
#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerViewCellItem.h"
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesViewOutput.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"

std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
QVPreferencesPickerComponentsFactory::cellItemsForTextSetting(
    const std::shared_ptr<QVTextSetting>& setting,
    const std::shared_ptr<QVPreferencesViewOutput>& output) {
    std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>> rows;
    if (!setting || !setting->acceptableValues) return rows;
    // Rows hold the output weakly, so they do not keep it alive, and a selection after it is gone
    // does nothing. It is captured as the rows are built, so it has to be set before then.
    std::weak_ptr<QVPreferencesViewOutput> receiver = output;
    for (const auto& value : *setting->acceptableValues) {
        auto row = std::make_shared<QVPreferencesPickerViewCellItem>();
        // Null entries get a row too, with an empty title, which keeps row numbers equal to
        // positions in the list.
        row->object = value;
        row->itemDidSelectBlock = [receiver, value, setting](platform::PickerView&,
                                                             const platform::IndexPath&) {
            if (auto presenter = receiver.lock())
                presenter->didSelectAcceptableValueForTextSetting(value, setting);
        };
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
QVPreferencesPickerComponentsFactory::componentItemsForTextSetting(
    const std::shared_ptr<QVTextSetting>& setting) {
    return {std::make_shared<KVBPickerViewComponentItem>(cellItemsForTextSetting(setting, output))};
}
