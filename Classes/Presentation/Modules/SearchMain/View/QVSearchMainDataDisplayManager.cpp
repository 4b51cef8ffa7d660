/*
 * Feeds section items to the table through a manager created on first use.
 */
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"

#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVSearchMainDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // Later calls keep this manager, even if they pass another table.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setSectionItems(sectionItems);
}
