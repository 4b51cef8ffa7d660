#pragma once

#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Platform/UI/PickerViewDataSource.h"
#include "Platform/UI/PickerViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class PickerView;
} // namespace platform

// The data source and delegate behind a picker's wheels: wheel c is component item c, row r its
// cell item r; a selected row is handed to its item. Setting the component items does not reload
// the picker (screens set them before the picker is shown; it asks again when laid out). Main
// thread only.
class KVBPickerViewManager : public platform::PickerViewDataSource,
                             public platform::PickerViewDelegate,
                             public std::enable_shared_from_this<KVBPickerViewManager> {
public:
    using ComponentItems = std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>;

    // Over a picker of the platform's default size that the manager makes and holds.
    static std::shared_ptr<KVBPickerViewManager> create();
    // Becomes the picker's data source and delegate and reloads it.
    static std::shared_ptr<KVBPickerViewManager>
    createWithPickerView(std::shared_ptr<platform::PickerView> pickerView);
    // For make_shared only.
    explicit KVBPickerViewManager(std::shared_ptr<platform::PickerView> pickerView);

    const std::shared_ptr<platform::PickerView>& pickerView() const { return pickerView_; }
    const ComponentItems& componentItems() const { return componentItems_; }
    void setComponentItems(ComponentItems componentItems) {
        componentItems_ = std::move(componentItems);
    }

    int64_t numberOfComponentsInPickerView(platform::PickerView& pickerView) override;
    int64_t pickerViewNumberOfRowsInComponent(platform::PickerView& pickerView,
                                              int64_t component) override;
    std::optional<double> pickerViewWidthForComponent(platform::PickerView& pickerView,
                                                      int64_t component) override;
    // 0 for a wheel the manager does not have.
    std::optional<double> pickerViewRowHeightForComponent(platform::PickerView& pickerView,
                                                          int64_t component) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(platform::PickerView& pickerView,
                                                                 int64_t row,
                                                                 int64_t component) override;
    void pickerViewDidSelectRowInComponent(platform::PickerView& pickerView, int64_t row,
                                           int64_t component) override;

private:
    KVBPickerViewComponentItemProtocol& componentAt(int64_t component) const;
    KVBPickerViewCellItemProtocol& cellAt(int64_t row, int64_t component) const;

    std::shared_ptr<platform::PickerView> pickerView_;
    ComponentItems componentItems_;
};
