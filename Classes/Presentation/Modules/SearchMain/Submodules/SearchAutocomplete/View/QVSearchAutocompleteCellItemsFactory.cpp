/*
 * Wraps each term in a row item of its own.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteCellItemsFactory.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCellItem.h"

KVBTableViewSectionItemProtocol::CellItems
QVSearchAutocompleteCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSearchTerm>>& objects) {
    KVBTableViewSectionItemProtocol::CellItems items;
    // Order and duplicates are kept, and a null term still gets a row: three entries give three
    // items, and an empty list gives none.
    for (const auto& object : objects) {
        auto item = std::make_shared<QVSearchAutocompleteBaseTableViewCellItem>();
        item->object = object;
        items.push_back(item);
    }
    return items;
}
