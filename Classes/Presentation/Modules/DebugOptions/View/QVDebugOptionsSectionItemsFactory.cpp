/*
 * Wraps the rows from the cell factory in one titled section. The objects pass through unread.
 */
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVDebugOptionsSectionItemsFactory::sectionItemsForObjects(const std::vector<std::any>& objects) {
    // The cell factory must be set by now; the section is built around the rows it returns.
    auto section = std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects));
    section->headerTitle = "Feed Mode";
    return {section};
}
