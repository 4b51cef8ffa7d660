#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class PickerView;
class View;

// What a picker view asks and tells its delegate; every method is optional. An empty width or
// row height leaves the picker's own (an equal share of its width, 32 points). A row shows the
// delegate's view when it gives one, else its title.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;

    virtual std::optional<double>
    pickerViewWidthForComponent([[maybe_unused]] PickerView& pickerView,
                                [[maybe_unused]] int64_t component) {
        return std::nullopt;
    }
    virtual std::optional<double>
    pickerViewRowHeightForComponent([[maybe_unused]] PickerView& pickerView,
                                    [[maybe_unused]] int64_t component) {
        return std::nullopt;
    }
    virtual std::optional<std::string>
    pickerViewTitleForRowForComponent([[maybe_unused]] PickerView& pickerView,
                                      [[maybe_unused]] int64_t row,
                                      [[maybe_unused]] int64_t component) {
        return std::nullopt;
    }
    // `view` is a view this component showed before, to fill again, or empty.
    virtual std::shared_ptr<View> pickerViewViewForRowForComponentReusingView(
        [[maybe_unused]] PickerView& pickerView, [[maybe_unused]] int64_t row,
        [[maybe_unused]] int64_t component, [[maybe_unused]] const std::shared_ptr<View>& view) {
        return nullptr;
    }
    virtual void pickerViewDidSelectRowInComponent([[maybe_unused]] PickerView& pickerView,
                                                   [[maybe_unused]] int64_t row,
                                                   [[maybe_unused]] int64_t component) {}
};

} // namespace platform
