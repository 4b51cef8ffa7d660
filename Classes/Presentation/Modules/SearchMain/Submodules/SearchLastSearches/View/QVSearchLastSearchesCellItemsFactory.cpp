/*
 * Builds the rows of the last searches section, a title followed by the terms in the order given.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesCellItemsFactory.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesItemTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesTitleTableViewCellItem.h"

KVBTableViewSectionItemProtocol::CellItems
QVSearchLastSearchesCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSearchTerm>>& objects) {
    KVBTableViewSectionItemProtocol::CellItems items;
    // The title depends on there being terms: three terms give four rows, while an empty list
    // gives none, so no title stands alone.
    if (!objects.empty())
        items.push_back(std::make_shared<QVSearchLastSearchesTitleTableViewCellItem>());
    for (const auto& object : objects) {
        auto item = std::make_shared<QVSearchLastSearchesItemTableViewCellItem>();
        item->object = object;
        items.push_back(item);
    }
    return items;
}
