/*
 * Gives each country row a selection handler, then hands the components to a picker manager that
 * is created on first use and kept. A selection reaches the output through the row's own block, as
 * didSelectCountry.
 */
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessDataDisplayManager.h"

#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessBaseCellItem.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewOutput.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Platform/UI/PickerView.h"

void QVAboutBusinessDataDisplayManager::displayComponentItemsInPickerView(
    const ComponentItems& componentItems, const std::shared_ptr<platform::PickerView>& pickerView) {
    // The manager is bound to the picker view of the first call; later calls reuse it and don't
    // look at their pickerView.
    if (!pickerViewManager_)
        pickerViewManager_ = KVBPickerViewManager::createWithPickerView(pickerView);
    for (const auto& component : componentItems) {
        for (const auto& cell : component->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVAboutBusinessBaseCellItem>(cell);
            // Rows of another type get no handler but are still displayed.
            if (!row) continue;
            // The row stores the block, so a strong pointer to the row inside it would make the
            // row keep itself alive for good.
            std::weak_ptr<QVAboutBusinessBaseCellItem> weakRow = row;
            std::weak_ptr<QVAboutBusinessViewOutput> receiver = output;
            row->itemDidSelectBlock = [weakRow, receiver](platform::PickerView&,
                                                          const platform::IndexPath&) {
                auto selected = weakRow.lock();
                auto out = receiver.lock();
                if (selected && out) out->didSelectCountry(selected->country);
            };
        }
    }
    pickerViewManager_->setComponentItems(componentItems);
    pickerViewManager_->pickerView()->reloadAllComponents();
}
