#pragma once

#include <memory>
#include <vector>

namespace platform {
class PickerView;
}

class KVBPickerViewComponentItemProtocol;
class KVBPickerViewManager;
class QVAboutBusinessViewOutput;

// Fills the step's country wheel and reports the country a member turns it to. Main thread only.
class QVAboutBusinessDataDisplayManager {
public:
    using ComponentItems = std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>;

    std::shared_ptr<QVAboutBusinessViewOutput> output;

    const std::shared_ptr<KVBPickerViewManager>& pickerViewManager() const {
        return pickerViewManager_;
    }
    // Reloads the wheel at once, so a selection made right after lands on the new rows.
    void displayComponentItemsInPickerView(const ComponentItems& componentItems,
                                           const std::shared_ptr<platform::PickerView>& pickerView);

private:
    std::shared_ptr<KVBPickerViewManager> pickerViewManager_;
};
