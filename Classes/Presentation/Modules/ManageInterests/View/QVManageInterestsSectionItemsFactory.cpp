/*
 * Wraps the title's spacer row in a section, so that it can stand in the same list as the tag
 * groups' sections.
 */
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVManageInterestsSectionItemsFactory::titleSectionItems() {
    // Section and row are new on each call.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").titleCellItems())};
}
