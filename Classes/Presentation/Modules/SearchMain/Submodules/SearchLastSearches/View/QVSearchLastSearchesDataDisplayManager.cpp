/*
 * Hooks up the taps of the last searches rows for the presenter.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesDataDisplayManager.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/QVSearchTermRowTaps.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesViewOutput.h"

void QVSearchLastSearchesDataDisplayManager::setupEventsHandlingForSectionItems(
    const std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>& sectionItems) {
    // Names the base item class, which both title and term rows derive from. The object must
    // already be owned by a shared_ptr when this runs.
    QVSearchTermRowTaps::wire<QVSearchLastSearchesBaseTableViewCellItem>(shared_from_this(),
                                                                         sectionItems);
}
