/*
 * Wraps each country in a picker row that holds both its name and the country object, so a
 * selected row leads straight back to its country.
 */
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessBaseCellItem.h"

std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
QVAboutBusinessCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) const {
    std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>> items;
    items.reserve(countries.size());
    for (const auto& country : countries) {
        auto item = std::make_shared<QVAboutBusinessBaseCellItem>();
        // A null country still gets a row, with an empty title, so row numbers keep matching the
        // indexes of the country list.
        item->title = country ? country->name.value_or("") : "";
        item->country = country;
        items.push_back(std::move(item));
    }
    return items;
}
