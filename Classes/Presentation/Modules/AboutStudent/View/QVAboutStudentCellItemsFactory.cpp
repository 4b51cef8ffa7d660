/*
 * Turns countries into picker rows, each holding its country and a block that reports that country
 * to the output when the row is picked.
 */
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentBaseCellItem.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentDataDisplayManagerInput.h"

std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>>
QVAboutStudentCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) {
    std::vector<std::shared_ptr<KVBPickerViewCellItemProtocol>> items;
    items.reserve(countries.size());
    // Rows hold the factory weakly, so they don't keep it alive. This needs the factory to be
    // owned by a shared_ptr; otherwise the pointer is empty and picks are dropped.
    std::weak_ptr<QVAboutStudentCellItemsFactory> weakSelf = weak_from_this();
    for (const auto& country : countries) {
        auto item = std::make_shared<QVAboutStudentBaseCellItem>();
        // A null or nameless country still gets a row, with an empty title, so row numbers stay
        // equal to positions in the list, which selecting by index relies on.
        item->title = country ? country->name.value_or("") : "";
        item->country = country;
        item->itemDidSelectBlock = [weakSelf, country](platform::PickerView&,
                                                       const platform::IndexPath&) {
            auto self = weakSelf.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (out) out->didSelectObject(country);
        };
        items.push_back(std::move(item));
    }
    return items;
}
