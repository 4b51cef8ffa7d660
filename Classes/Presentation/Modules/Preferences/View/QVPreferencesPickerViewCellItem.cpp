/*
 * Gives the wheel its row text, falling back to an empty string when the value or its display name
 * is missing.
 */
#include "Classes/Presentation/Modules/Preferences/View/QVPreferencesPickerViewCellItem.h"

#include "Classes/BusinessLogic/Models/Settings/QVTextSettingAcceptableValue.h"

std::string QVPreferencesPickerViewCellItem::titleForRowInPickerView(platform::PickerView&) {
    return object ? object->displayName.value_or("") : "";
}
