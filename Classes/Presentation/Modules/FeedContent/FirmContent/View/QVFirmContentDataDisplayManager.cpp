/*
 * Puts the firm page's sections into a table through a table view manager and answers later
 * requests about single rows. Displaying comes first: it creates the manager, and until then
 * lookups find nothing and removals do nothing. Before sections reach the table, their header and
 * expandable text rows get callbacks that lead to the output or back to the table. Those callbacks
 * hold this object weakly, because it owns, through the manager, the items that store them.
 */
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentDataDisplayManager.h"

#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/Cells/QVFirmContentMainInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/FirmContent/View/QVFirmContentViewOutput.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

void QVFirmContentDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // The manager is created for the table of the first call and then kept, so later calls reuse
    // it with new sections.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    // Callbacks are attached before the manager gets the sections, so a row can't appear in the
    // table without them.
    setupEventsHandlingForSectionItems(sectionItems);
    tableViewManager_->setSectionItems(sectionItems);
}

QVFirmContentDataDisplayManager::SectionItems
QVFirmContentDataDisplayManager::sectionItems() const {
    // Returns a copy of the list, which is empty before the first display; changing the copy
    // doesn't change the table.
    return tableViewManager_ ? tableViewManager_->sectionItems() : SectionItems{};
}

// Finds the row by pointer identity, not by content, and turns its place into an index path: the
// second item of the third section gives {2, 1}. The result is null for an unknown item, and also
// when the table has no cell on screen for that row.
std::shared_ptr<platform::TableViewCell>
QVFirmContentDataDisplayManager::visibleCellForItem(const CellItem& cellItem) const {
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!table || !cellItem) return nullptr;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t section = 0; section < sections.size(); ++section) {
        const auto& rows = sections[section]->cellItems();
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == cellItem)
                return table->cellForRowAtIndexPath(
                    {static_cast<int64_t>(section), static_cast<int64_t>(row)});
    }
    return nullptr;
}

void QVFirmContentDataDisplayManager::reloadCellItem(const CellItem& cellItem) {
    // The item writes into its existing cell, with no table reload and no new height request. A
    // row off screen is skipped here, as it is configured when the table next shows it.
    if (auto cell = visibleCellForItem(cellItem)) cellItem->configureCell(cell);
}

void QVFirmContentDataDisplayManager::hideActionsForCellItem(const CellItem& cellItem) {
    // The cast also covers a null cell, so a row that is off screen or can't be swiped is ignored.
    if (auto cell =
            std::dynamic_pointer_cast<QVSwipeableTableViewCell>(visibleCellForItem(cellItem)))
        cell->hideButtonsAnimated(true);
}

void QVFirmContentDataDisplayManager::removeCellItemFromSectionItem(
    const CellItem& cellItem, const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) {
    if (!tableViewManager_ || !cellItem || !section) return;
    // The section is passed along with the item, so the caller must know which section holds the
    // row.
    tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation(
        {cellItem}, section, platform::TableViewRowAnimation::Fade);
}

void QVFirmContentDataDisplayManager::removeSectionItem(
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) {
    if (!tableViewManager_ || !section) return;
    tableViewManager_->removeSectionItemsWithRowAnimation({section},
                                                          platform::TableViewRowAnimation::Fade);
}

void QVFirmContentDataDisplayManager::setupEventsHandlingForSectionItems(
    const SectionItems& sectionItems) {
    // Taking the weak pointer needs this object to be owned by a shared_ptr already, so this can't
    // run from a constructor.
    std::weak_ptr<QVFirmContentDataDisplayManager> weak = shared_from_this();
    for (const auto& section : sectionItems) {
        if (!section) continue;
        for (const auto& cell : section->cellItems()) {
            if (auto header =
                    std::dynamic_pointer_cast<QVFirmContentMainInfoTableViewCellItem>(cell)) {
                // The header has no selection action of its own, so a tap just clears the
                // highlight.
                header->itemDidSelectBlock = [](platform::TableView& table,
                                                const platform::IndexPath& path) {
                    table.deselectRowAtIndexPathAnimated(path, true);
                };
                // The output is looked up at the press, not now, so it may be set or replaced
                // after the sections are shown. If either object is gone, the press does nothing.
                header->sourceButtonDidSelectBlock = [weak] {
                    auto self = weak.lock();
                    auto events = self ? self->output.lock() : nullptr;
                    if (events) events->didSelectSourceButton();
                };
            } else if (auto text = std::dynamic_pointer_cast<QVExpandableTextViewCellItem>(cell)) {
                text->itemDidRequestShowMoreBlock = [weak] {
                    auto self = weak.lock();
                    auto table = self && self->tableViewManager_
                                     ? self->tableViewManager_->tableView()
                                     : nullptr;
                    if (!table) return;
                    // An empty update block makes the table ask for row heights again and animate
                    // the change without reloading cells, which lets the expanded text grow in
                    // place.
                    table->beginUpdates();
                    table->endUpdates();
                };
            }
        }
    }
}
