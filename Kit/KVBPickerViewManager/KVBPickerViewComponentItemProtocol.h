#pragma once

#include <memory>
#include <vector>

namespace platform {
class PickerView;
} // namespace platform

class KVBPickerViewCellItemProtocol;

// One wheel run by KVBPickerViewManager: its width (0 asks for an equal share), its row height
// and its rows in order.
class KVBPickerViewComponentItemProtocol {
public:
    using CellItems = std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>;

    virtual ~KVBPickerViewComponentItemProtocol() = default;

    virtual double widthForComponentInPickerView(platform::PickerView& pickerView) = 0;
    virtual double heightForRowInPickerView(platform::PickerView& pickerView) = 0;
    virtual const CellItems& cellItems() const = 0;
    virtual void setCellItems(CellItems cellItems) = 0;
};
