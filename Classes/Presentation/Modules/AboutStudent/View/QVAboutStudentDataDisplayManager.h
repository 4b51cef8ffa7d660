#pragma once

#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentDataDisplayManagerInput.h"

#include <memory>
#include <vector>

namespace platform {
class PickerView;
}

class KVBPickerViewManager;
class QVAboutStudentComponentItemsFactory;
class QVAboutStudentViewOutput;

// Fills the school step's country wheel and reports the country a member turns it to. Main
// thread only.
class QVAboutStudentDataDisplayManager final : public QVAboutStudentDataDisplayManagerInput {
public:
    std::shared_ptr<QVAboutStudentComponentItemsFactory> componentItemsFactory;
    std::weak_ptr<QVAboutStudentViewOutput> output;

    const std::shared_ptr<KVBPickerViewManager>& pickerViewManager() const {
        return pickerViewManager_;
    }
    // Reloads the wheel at once, so a selection made right after lands on the new rows.
    void displayObjectsInPickerView(const std::vector<std::shared_ptr<QVCountry>>& countries,
                                    const std::shared_ptr<platform::PickerView>& pickerView);
    void didSelectObject(const std::shared_ptr<QVCountry>& country) override;

private:
    std::shared_ptr<KVBPickerViewManager> pickerViewManager_;
};
