#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItem.h"

#include <memory>

class QVCountry;

// A picker row standing for a country; it always shows the country's current name.
class QVCountryPickerViewCellItem final : public KVBPickerViewCellItem {
public:
    std::shared_ptr<QVCountry> country;

    std::string titleForRowInPickerView(platform::PickerView& pickerView) override;
};
