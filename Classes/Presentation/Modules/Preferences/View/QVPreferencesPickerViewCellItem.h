/*
 * Declares a wheel row that carries an acceptable value and supplies its title.
 */
#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"

#include <memory>

class QVTextSettingAcceptableValue;

// One acceptable value on the picker's wheel.
class QVPreferencesPickerViewCellItem final : public KVBPickerViewCellItem {
public:
    // May be null; the row then stays in place with an empty title.
    std::shared_ptr<QVTextSettingAcceptableValue> object;

    std::string titleForRowInPickerView(platform::PickerView& pickerView) override;
};
