/*
 * Turns a list of search terms into one table section by letting the row factory build the rows
 * and wrapping them.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesSectionItemsFactory.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewSectionItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesCellItemsFactory.h"

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchLastSearchesSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSearchTerm>>& objects) {
    // The result is never null; cellItemsFactory must be set before this runs.
    return std::make_shared<QVSearchLastSearchesBaseTableViewSectionItem>(
        cellItemsFactory->cellItemsFromObjects(objects));
}
