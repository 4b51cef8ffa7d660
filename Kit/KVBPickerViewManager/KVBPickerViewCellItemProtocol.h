#pragma once

#include "Platform/UI/IndexPath.h"

#include <string>

namespace platform {
class PickerView;
} // namespace platform

// One row of a wheel run by KVBPickerViewManager: its title, and what its selection does. The
// index path carries the row as its row and the wheel's number as its section.
class KVBPickerViewCellItemProtocol {
public:
    virtual ~KVBPickerViewCellItemProtocol() = default;

    virtual std::string titleForRowInPickerView(platform::PickerView& pickerView) = 0;
    virtual void itemDidSelectInPickerViewAtIndexPath(platform::PickerView& pickerView,
                                                      const platform::IndexPath& indexPath) = 0;
};
