/*
 * Puts sections into the table and turns row taps into didSelectInvestorLevel calls. Each row gets
 * its selection block before the sections reach the table manager, which is created on the first
 * display and kept for later ones. Because the blocks copy output, it has to be set before the
 * sections are displayed.
 */
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelDataDisplayManager.h"

#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewOutput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

void QVInvestorLevelDataDisplayManager::displaySectionItemsInTableView(
    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections,
    const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    for (const auto& section : sections) {
        for (const auto& cellItem : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVInvestorLevelBaseTableViewCellItem>(cellItem);
            if (!row) continue;
            // The row owns this block, so a strong capture of the row would be a cycle that keeps
            // it alive forever.
            row->itemDidSelectBlock = [weakRow = std::weak_ptr(row), target = output](
                                          platform::TableView&, const platform::IndexPath&) {
                auto chosen = weakRow.lock();
                if (chosen && target) target->didSelectInvestorLevel(chosen->object);
            };
        }
    }
    tableViewManager_->setSectionItems(std::move(sections));
}

void QVInvestorLevelDataDisplayManager::deselectAllItems() {
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    // Before the first display there is no manager, and so nothing to deselect.
    if (!table) return;
    for (const auto& indexPath : table->indexPathsForSelectedRows())
        table->deselectRowAtIndexPathAnimated(indexPath, false);
}
