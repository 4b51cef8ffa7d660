/*
 * Puts the title's section ahead of the tag sections and hands the whole list to one table
 * manager, made at the first display and kept.
 */
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsDataDisplayManager.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsSectionItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVManageInterestsDataDisplayManager::displaySectionItemsInTableViewScrollDelegate(
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections,
    const std::shared_ptr<platform::TableView>& tableView,
    const std::shared_ptr<platform::ScrollViewDelegate>& scrollDelegate) {
    // Later calls reuse the manager, so another table or scroll delegate passed then has no
    // effect.
    if (!tableViewManager_) {
        tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
        tableViewManager_->setScrollDelegate(scrollDelegate);
    }
    auto all = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory").titleSectionItems();
    // The pointers are moved out of the by-value argument; five groups give six sections with the
    // title's.
    all.insert(all.end(), std::make_move_iterator(sections.begin()),
               std::make_move_iterator(sections.end()));
    tableViewManager_->setSectionItems(std::move(all));
}
