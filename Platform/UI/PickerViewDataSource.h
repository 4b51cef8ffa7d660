#pragma once

#include <cstdint>

namespace platform {

class PickerView;

// The wheels of a picker view and their rows.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;

    virtual int64_t numberOfComponentsInPickerView(PickerView& pickerView) = 0;
    virtual int64_t pickerViewNumberOfRowsInComponent(PickerView& pickerView,
                                                      int64_t component) = 0;
};

} // namespace platform
