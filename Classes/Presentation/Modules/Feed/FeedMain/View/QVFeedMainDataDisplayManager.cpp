/*
 * Turns the feed's list changes into calls on the kit's table manager, choosing the row animation
 * for each. displaySectionItemsInTableView has to come first, since it creates the manager that
 * the other methods work on. Insertions come in from the top and removals fade, while clearing the
 * list is not animated. Redrawing a row or closing its swipe buttons goes around the manager's
 * list changes: visibleCellsOfItem finds the cells on screen and they are changed directly.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainDataDisplayManager.h"

#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

using RowAnimation = platform::TableViewRowAnimation;

QVFeedMainDataDisplayManager::SectionItems QVFeedMainDataDisplayManager::sectionItems() const {
    return tableViewManager ? tableViewManager->sectionItems() : SectionItems();
}

void QVFeedMainDataDisplayManager::displaySectionItemsInTableView(
    const SectionItems& sectionItems, const std::shared_ptr<platform::TableView>& tableView) {
    // The manager is made once and stays with the first table; a later call that passes another
    // table still shows its sections in the first.
    if (!tableViewManager) tableViewManager = KVBTableViewManager::createWithTableView(tableView);
    // The delegate is handed over at each display, so a change to tableViewManagerScrollDelegate
    // takes effect at the next one.
    tableViewManager->setScrollDelegate(tableViewManagerScrollDelegate);
    tableViewManager->setSectionItems(sectionItems);
}

void QVFeedMainDataDisplayManager::addSectionItems(const SectionItems& sectionItems) {
    if (!tableViewManager) return;
    platform::TableView::IndexSet indexes;
    // New sections go after the present ones: with 3 in the list and 2 to add, the indexes are 3
    // and 4.
    const auto count = static_cast<int64_t>(tableViewManager->sectionItems().size());
    for (int64_t i = 0; i < static_cast<int64_t>(sectionItems.size()); ++i)
        indexes.insert(count + i);
    tableViewManager->insertSectionItemsAtIndexesWithRowAnimation(sectionItems, indexes,
                                                                  RowAnimation::Top);
}

void QVFeedMainDataDisplayManager::insertSectionItemsAtIndexes(
    const SectionItems& sectionItems, const platform::TableView::IndexSet& indexes) {
    if (tableViewManager)
        tableViewManager->insertSectionItemsAtIndexesWithRowAnimation(sectionItems, indexes,
                                                                      RowAnimation::Top);
}

void QVFeedMainDataDisplayManager::insertCellItemsAtIndexesToSectionItem(
    const CellItems& cellItems, const platform::TableView::IndexSet& indexes,
    const SectionItem& sectionItem) {
    if (tableViewManager)
        tableViewManager->insertCellItemsToSectionItemAtIndexesWithRowAnimation(
            cellItems, sectionItem, indexes, RowAnimation::Top);
}

void QVFeedMainDataDisplayManager::removeCellItemsFromSectionItem(const CellItems& cellItems,
                                                                  const SectionItem& sectionItem) {
    if (tableViewManager)
        tableViewManager->removeCellItemsFromSectionItemWithRowAnimation(cellItems, sectionItem,
                                                                         RowAnimation::Fade);
}

void QVFeedMainDataDisplayManager::removeSectionItem(const SectionItem& sectionItem) {
    if (tableViewManager)
        tableViewManager->removeSectionItemsWithRowAnimation({sectionItem}, RowAnimation::Fade);
}

void QVFeedMainDataDisplayManager::reloadSectionItemAtIndexWithSectionItem(
    int64_t index, const SectionItem& sectionItem) {
    // The section at index is exchanged for the given one, which may be a different object.
    if (tableViewManager)
        tableViewManager->replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
            {index}, {sectionItem}, RowAnimation::Fade);
}

void QVFeedMainDataDisplayManager::scrollToCellItemInSectionItemAtScrollPosition(
    const CellItem& cellItem, const SectionItem& sectionItem,
    platform::TableViewScrollPosition scrollPosition) {
    if (tableViewManager)
        tableViewManager->scrollToCellItemInSectionItemAtScrollPositionAnimated(
            cellItem, sectionItem, scrollPosition, true);
}

void QVFeedMainDataDisplayManager::removeAllSectionItems() {
    if (!tableViewManager) return;
    tableViewManager->removeSectionItemsWithRowAnimation(tableViewManager->sectionItems(),
                                                         RowAnimation::None);
    // The reload makes the table read the emptied list again at once. tableView() can be null, so
    // it is checked.
    if (auto table = tableViewManager->tableView()) table->reloadData();
}

std::vector<std::shared_ptr<platform::TableViewCell>>
QVFeedMainDataDisplayManager::visibleCellsOfItem(const CellItem& cellItem) {
    std::vector<std::shared_ptr<platform::TableViewCell>> cells;
    auto table = tableViewManager ? tableViewManager->tableView() : nullptr;
    if (!table) return cells;
    // The position in these two lists is the index path: a match at row 2 of section 1 asks the
    // table for row 2, section 1.
    const auto& sections = tableViewManager->sectionItems();
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto& rows = sections[s]->cellItems();
        for (size_t r = 0; r < rows.size(); ++r) {
            // Items are compared by pointer, so another item with equal content does not match.
            // The search goes on after a match because the same item may be listed more than once.
            if (rows[r] != cellItem) continue;
            auto cell = table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(
                static_cast<int64_t>(r), static_cast<int64_t>(s)));
            // The table gives no cell for a row that is off screen, and such rows are left out.
            if (cell) cells.push_back(cell);
        }
    }
    return cells;
}

void QVFeedMainDataDisplayManager::reloadCellItem(const CellItem& cellItem) {
    // An item with no cell on screen leaves the loop empty, so nothing is configured.
    for (const auto& cell : visibleCellsOfItem(cellItem))
        cellItem->configureCell(cell);
}

void QVFeedMainDataDisplayManager::hideActionsForCellItem(const CellItem& cellItem) {
    for (const auto& cell : visibleCellsOfItem(cellItem))
        if (auto swipeable = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(cell))
            swipeable->hideButtonsAnimated(true);
}
