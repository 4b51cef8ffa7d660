#pragma once

#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewInput.h"

#include <memory>

namespace platform {
class PickerView;
}

class KVBPickerViewManager;
class QVAttachPhoneNumberViewOutput;

// Puts the country rows into the picker; turning to a row selects its country at once. Main
// thread only.
class QVAttachPhoneNumberDataDisplayManager {
public:
    using ComponentItems = QVAttachPhoneNumberViewInput::ComponentItems;

    std::shared_ptr<QVAttachPhoneNumberViewOutput> output;

    // Made over the first picker it is given.
    const std::shared_ptr<KVBPickerViewManager>& pickerViewManager() const {
        return pickerViewManager_;
    }
    void displayComponentItemsInPickerView(const ComponentItems& componentItems,
                                           const std::shared_ptr<platform::PickerView>& pickerView);

private:
    std::shared_ptr<KVBPickerViewManager> pickerViewManager_;
};
