/*
 * Turns objects into one table section in their given order. Objects for which the cell factory
 * returns null are left out, so 10 objects with 1 such among them make 9 rows, and an empty list
 * still makes a section.
 */
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsSectionItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchDetailsSectionItemsFactory::sectionItemForSearchObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    KVBTableViewSectionItemProtocol::CellItems items;
    for (const auto& object : objects) {
        if (auto row = cellItemsFactory->cellItemForSearchObject(object)) items.push_back(row);
    }
    return std::make_shared<KVBTableViewSectionItem>(std::move(items));
}
