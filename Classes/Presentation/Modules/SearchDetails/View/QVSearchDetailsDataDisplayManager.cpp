/*
 * Puts result sections into the table and turns a tap on a row into an event for the output. The
 * first display creates the table manager, which from then on holds the sections; before that,
 * adding and scrolling do nothing and reading gives an empty list. Displaying and adding both set
 * the tap handlers before the sections go in, so result rows can answer a tap as soon as they
 * appear.
 */
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

void QVSearchDetailsDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // Made once, for the first table given; later calls reuse it and do not look at the tableView
    // argument.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    setupEventsHandlingForSectionItems(sectionItems);
    tableViewManager_->setSectionItems(sectionItems);
}

void QVSearchDetailsDataDisplayManager::addSectionItems(const SectionItems& sectionItems) {
    if (!tableViewManager_) return;
    setupEventsHandlingForSectionItems(sectionItems);
    KVBTableViewManager::IndexSet indexes;
    // New sections take the indexes after the present ones: with 2 sections shown and 2 added, the
    // set is 2 and 3. The count must be read before the insert.
    const size_t first = tableViewManager_->sectionItems().size();
    for (size_t i = 0; i < sectionItems.size(); ++i)
        indexes.insert(static_cast<int64_t>(first + i));
    tableViewManager_->insertSectionItemsAtIndexesWithRowAnimation(
        sectionItems, indexes, platform::TableViewRowAnimation::Automatic);
}

void QVSearchDetailsDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    // Weakly: the manager holds the rows through its table manager.
    std::weak_ptr<QVSearchDetailsDataDisplayManager> weakSelf = weak_from_this();
    for (const auto& section : sectionItems) {
        for (const auto& cellItem : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVSearchBaseTableViewCellItem>(cellItem);
            // Rows of other kinds keep the handler they have.
            if (!row) continue;
            // The row stores this handler itself, so a strong reference to the row would form a
            // cycle and the row would never be freed.
            std::weak_ptr<QVSearchBaseTableViewCellItem> weakRow = row;
            row->itemDidSelectBlock = [weakRow, weakSelf](platform::TableView& tableView,
                                                          const platform::IndexPath& indexPath) {
                // Done before the checks, so the highlight goes even when the tap has nobody to
                // report to.
                tableView.deselectRowAtIndexPathAnimated(indexPath, true);
                auto tapped = weakRow.lock();
                auto self = weakSelf.lock();
                if (tapped && self && self->output)
                    self->output->didSelectCellWithSearchObject(tapped->searchObject);
            };
        }
    }
}

QVSearchDetailsDataDisplayManager::SectionItems
QVSearchDetailsDataDisplayManager::sectionItems() const {
    return tableViewManager_ ? tableViewManager_->sectionItems() : SectionItems{};
}

void QVSearchDetailsDataDisplayManager::scrollToCellItemInSectionItemAtScrollPosition(
    const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    platform::TableViewScrollPosition position) {
    if (tableViewManager_)
        tableViewManager_->scrollToCellItemInSectionItemAtScrollPositionAnimated(
            cellItem, sectionItem, position, true);
}
