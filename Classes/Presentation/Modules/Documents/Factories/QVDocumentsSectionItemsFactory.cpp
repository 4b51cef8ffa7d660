/*
 * Puts the document rows from the cell factory into one section and sets no header title, because
 * the title is itself a row.
 */
#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVDocumentsSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVDocument>>& documents) const {
    // The cell factory must be set before this is called.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(documents));
}
