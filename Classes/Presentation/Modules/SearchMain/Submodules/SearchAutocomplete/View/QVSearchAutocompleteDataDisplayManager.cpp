/*
 * Hooks up the taps of the rows in the sections that the presenter has just built.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteDataDisplayManager.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/QVSearchTermRowTaps.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteViewOutput.h"

void QVSearchAutocompleteDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
    // The template argument names the item class that holds the term. shared_from_this() requires
    // this object to be owned by a shared_ptr already, otherwise it throws.
    QVSearchTermRowTaps::wire<QVSearchAutocompleteBaseTableViewCellItem>(shared_from_this(),
                                                                         sectionItems);
}
