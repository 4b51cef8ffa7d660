/*
 * Reads the title from the country whenever it is asked, falling back to an empty string without a
 * country or name.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"

std::string QVCountryPickerViewCellItem::titleForRowInPickerView(platform::PickerView&) {
    return country ? country->name.value_or("") : std::string();
}
