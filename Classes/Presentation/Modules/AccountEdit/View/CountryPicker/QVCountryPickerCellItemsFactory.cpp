/*
 * Turns countries into picker rows, keeping order and count so that a row's index is also the
 * country's index in the input.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"

std::vector<std::shared_ptr<QVCountryPickerViewCellItem>>
QVCountryPickerCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) const {
    std::vector<std::shared_ptr<QVCountryPickerViewCellItem>> rows;
    rows.reserve(countries.size());
    for (const auto& country : countries) {
        auto row = std::make_shared<QVCountryPickerViewCellItem>();
        // A null country or one without a name still gets a row, with an empty title; skipping it
        // would shift the indexes of the rows after it.
        row->title = country && country->name ? *country->name : std::string();
        row->country = country;
        rows.push_back(std::move(row));
    }
    return rows;
}
