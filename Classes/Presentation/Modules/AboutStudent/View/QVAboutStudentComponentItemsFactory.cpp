/*
 * Wraps the country rows in picker content made of a single wheel.
 */
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentComponentItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentCellItemsFactory.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItem.h"

std::vector<std::shared_ptr<KVBPickerViewComponentItemProtocol>>
QVAboutStudentComponentItemsFactory::componentItemsForObjects(
    const std::vector<std::shared_ptr<QVCountry>>& countries) const {
    // One element means one component, number 0, which is the component the view controller
    // selects rows in. The rows factory must be set before this runs.
    return {std::make_shared<KVBPickerViewComponentItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(countries))};
}
