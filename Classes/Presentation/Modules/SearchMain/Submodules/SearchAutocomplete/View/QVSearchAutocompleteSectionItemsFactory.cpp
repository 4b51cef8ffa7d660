/*
 * Builds a section around the row items that the cell items factory makes from the terms.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteSectionItemsFactory.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchAutocompleteSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSearchTerm>>& objects) {
    // cellItemsFactory must be set beforehand. An empty list still gives a section, just one
    // without rows.
    return std::make_shared<KVBTableViewSectionItem>(
        cellItemsFactory->cellItemsFromObjects(objects));
}
