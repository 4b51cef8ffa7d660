/*
 * Wraps the rows of all the users passed in into a single section.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

QVAccountSectionItemsFactory::SectionItems QVAccountSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVUser>>& objects) {
    // With no users the result is still one section, only without rows.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects))};
}
