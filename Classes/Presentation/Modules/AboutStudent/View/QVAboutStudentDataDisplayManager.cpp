/*
 * Links the country wheel to the rest of the step: countries go in as rows through the component
 * factory, and a picked row comes back through didSelectObject and on to the view output.
 */
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentComponentItemsFactory.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewOutput.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Platform/UI/PickerView.h"

void QVAboutStudentDataDisplayManager::displayObjectsInPickerView(
    const std::vector<std::shared_ptr<QVCountry>>& countries,
    const std::shared_ptr<platform::PickerView>& pickerView) {
    // Made once and bound to the picker given first. Later calls only replace its content, so pass
    // the same picker each time.
    if (!pickerViewManager_)
        pickerViewManager_ = KVBPickerViewManager::createWithPickerView(pickerView);
    pickerViewManager_->setComponentItems(
        QVRequired(*this, componentItemsFactory, "componentItemsFactory")
            .componentItemsForObjects(countries));
    pickerViewManager_->pickerView()->reloadAllComponents();
}

void QVAboutStudentDataDisplayManager::didSelectObject(const std::shared_ptr<QVCountry>& country) {
    // The output is weak, so a pick made after it has gone is dropped.
    if (auto out = output.lock()) out->didSelectCountry(country);
}
