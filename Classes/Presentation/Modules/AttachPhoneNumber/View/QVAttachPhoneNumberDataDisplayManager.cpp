/*
 * Connects the country rows to the view output, then hands the whole set to the picker manager,
 * which is created on first use and kept.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberDataDisplayManager.h"

#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"
#include "Classes/Presentation/Modules/AttachPhoneNumber/View/QVAttachPhoneNumberViewOutput.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Platform/UI/PickerView.h"

void QVAttachPhoneNumberDataDisplayManager::displayComponentItemsInPickerView(
    const ComponentItems& componentItems, const std::shared_ptr<platform::PickerView>& pickerView) {
    // The manager stays with the first picker; a different one passed later is not used.
    if (!pickerViewManager_)
        pickerViewManager_ = KVBPickerViewManager::createWithPickerView(pickerView);
    for (const auto& component : componentItems) {
        for (const auto& cell : component->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVCountryPickerViewCellItem>(cell);
            // Rows of another type get no block but are still displayed.
            if (!row) continue;
            // Weak, because the row owns the block and a strong capture would keep the row alive
            // through itself. The output is copied as it is now, so it has to be set before rows
            // are displayed.
            std::weak_ptr<QVCountryPickerViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [weakRow, receiver = output](platform::PickerView&,
                                                                   const platform::IndexPath&) {
                auto selected = weakRow.lock();
                if (selected && receiver) receiver->didSelectCountry(selected->country);
            };
        }
    }
    pickerViewManager_->setComponentItems(componentItems);
    pickerViewManager_->pickerView()->reloadAllComponents();
}
