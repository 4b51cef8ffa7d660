#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewCellItemProtocol.h"

#include <functional>

// A wheel row showing its title; screens subclass it to carry a country or a setting beside it.
class KVBPickerViewCellItem : public KVBPickerViewCellItemProtocol {
public:
    using Block =
        std::function<void(platform::PickerView& pickerView, const platform::IndexPath& indexPath)>;

    std::string title;
    // Runs when the row is selected; nothing happens without it.
    Block itemDidSelectBlock;

    std::string titleForRowInPickerView(platform::PickerView& pickerView) override;
    void itemDidSelectInPickerViewAtIndexPath(platform::PickerView& pickerView,
                                              const platform::IndexPath& indexPath) override;
};
