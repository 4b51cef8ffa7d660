/*
 * Wraps the rows made by the cell items factory into a single picker component. Assign
 * cellItemsFactory before asking for components.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerComponentsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerCellItemsFactory.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"

std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
QVCountryPickerComponentsFactory::componentItemsForObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) const {
    auto rows =
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(countries);
    // Copies the pointers into a list of the kit's own item type, since a vector of derived
    // pointers does not convert to a vector of base pointers.
    KVBPickerViewComponentItemProtocol::CellItems cells(rows.begin(), rows.end());
    // An empty country list still yields one component, with no rows in it.
    return {std::make_shared<KVBPickerViewComponentItem>(std::move(cells))};
}
