/*
 * Has the cell factory make the rows and puts them all into a single component, so a row's
 * position is its country's index. An empty list still gives one component, without rows.
 */
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessComponentItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessCellItemsFactory.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"

std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
QVAboutBusinessComponentItemsFactory::componentItemsForObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) const {
    return {std::make_shared<KVBPickerViewComponentItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(countries))};
}
