/*
 * Wraps the rows made by the cell factory in one section item.
 */
#include "Classes/Presentation/Modules/Info/Factories/QVInfoSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Info/Factories/QVInfoCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVInfoSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVInfo>>& pairs) const {
    // A new section on each call, with the rows in the order the cell factory gave them; no tap
    // handlers are attached yet, the presenter has that done next.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(pairs));
}
