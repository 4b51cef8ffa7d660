/*
 * Turns feed objects into the rows of one table section and keeps those rows in step with later
 * changes. displayObjectsInTableView must come first: it makes the table manager and the section,
 * and adding or removing rows changes nothing until it has run. Work on a single row goes from the
 * object to its cell item, and from the item to the cell the table has for it. Loader state is
 * kept in the item, so it does not depend on a cell being there.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/DataDisplayManager/QVBookmarksMainDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItemsFactory/QVBookmarksMainCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one; the items themselves are shared.
std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
bookmarksCellItems(const std::vector<std::shared_ptr<QVActionableTableViewCellItem>>& items) {
    return {items.begin(), items.end()};
}

} // namespace

void QVBookmarksMainDataDisplayManager::displayObjectsInTableView(
    const Objects& objects, const std::shared_ptr<platform::TableView>& tableView) {
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    if (cellItemsFactory) cellItemsFactory->tableView = tableView;
    // A fresh section drops the rows of the call before. Without a factory it stays empty, which
    // clears the list.
    sectionItem_ = std::make_shared<KVBTableViewSectionItem>();
    if (cellItemsFactory)
        sectionItem_->setCellItems(
            bookmarksCellItems(cellItemsFactory->cellItemsFromObjects(objects)));
    tableViewManager_->setSectionItems({sectionItem_});
}

void QVBookmarksMainDataDisplayManager::addObjectsToTop(const Objects& objects) {
    insertObjectsAtRow(objects, 0);
}

void QVBookmarksMainDataDisplayManager::addObjectsToBottom(const Objects& objects) {
    if (!sectionItem_) return;
    // The index just past the last row: with 20 rows shown, the new ones start at 20.
    insertObjectsAtRow(objects, static_cast<int64_t>(sectionItem_->cellItems().size()));
}

// Serves both ends of the list. The new items take consecutive indexes from row on: three items at
// row 20 get 20, 21 and 22.
void QVBookmarksMainDataDisplayManager::insertObjectsAtRow(const Objects& objects, int64_t row) {
    if (objects.empty() || !tableViewManager_ || !sectionItem_ || !cellItemsFactory) return;
    auto items = bookmarksCellItems(cellItemsFactory->cellItemsFromObjects(objects));
    if (items.empty()) return;
    // Counted from the items and not from the objects, so indexes and items agree in number
    // whatever the factory returns.
    KVBTableViewManager::IndexSet indexes;
    for (size_t i = 0; i < items.size(); ++i)
        indexes.insert(row + static_cast<int64_t>(i));
    tableViewManager_->insertCellItemsToSectionItemAtIndexesWithRowAnimation(
        std::move(items), sectionItem_, indexes, platform::TableViewRowAnimation::Automatic);
}

// Gathers the leaving rows first and removes them in one call, so the section is not changed while
// it is being walked. Null entries among the given objects match nothing.
void QVBookmarksMainDataDisplayManager::removeObjectsWithCompletion(
    const Objects& objects, std::function<void()> completion) {
    KVBTableViewManager::CellItems leaving;
    if (sectionItem_) {
        for (const auto& cell : sectionItem_->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
            auto object =
                row ? std::dynamic_pointer_cast<QVFeedObject>(row->bookmarkObject()) : nullptr;
            // Rows of another item type, or whose bookmark is not a feed object, stay in the list.
            if (!object) continue;
            const bool given = std::any_of(objects.begin(), objects.end(), [&](const Object& o) {
                return o && (o == object || o->isEqual(*object));
            });
            if (given) leaving.push_back(cell);
        }
    }
    if (leaving.empty() || !tableViewManager_) {
        // Queued and not called directly, so the caller gets control back before its completion
        // runs. The screen's removeObjects counts on this call to give touches back.
        if (completion) platform::DispatchQueue::main()->async(std::move(completion));
        return;
    }
    tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation(
        leaving, sectionItem_, platform::TableViewRowAnimation::Automatic, std::move(completion));
}

// Returns the first match over all sections. An object without an id is turned away at once;
// otherwise it could match a row that has no id either.
QVBookmarksMainDataDisplayManager::CellItem
QVBookmarksMainDataDisplayManager::cellItemForObject(const Object& object) const {
    if (!tableViewManager_ || !object || !object->uniqueID) return nullptr;
    for (const auto& section : tableViewManager_->sectionItems()) {
        for (const auto& cell : section->cellItems()) {
            auto row = std::dynamic_pointer_cast<QVActionableTableViewCellItem>(cell);
            auto shown = row ? row->bookmarkObject() : nullptr;
            if (shown && shown->uniqueID == object->uniqueID) return row;
        }
    }
    return nullptr;
}

// Finds the item's section and row by pointer, then asks the table for the cell at that place.
// Callers must expect null: the item may have left the list, or the table may have no cell for the
// row, as UITableView has none for rows off screen.
std::shared_ptr<platform::TableViewCell>
QVBookmarksMainDataDisplayManager::cellForCellItem(const CellItem& cellItem) const {
    if (!tableViewManager_ || !cellItem) return nullptr;
    auto table = tableViewManager_->tableView();
    if (!table) return nullptr;
    const auto& sections = tableViewManager_->sectionItems();
    for (size_t s = 0; s < sections.size(); ++s) {
        const auto& rows = sections[s]->cellItems();
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r] != cellItem) continue;
            return table->cellForRowAtIndexPath(platform::IndexPath::indexPathForRowInSection(
                static_cast<int64_t>(r), static_cast<int64_t>(s)));
        }
    }
    return nullptr;
}

// Updates the existing cell in place, with no row reload or animation. The item needs no check of
// its own, as a null item gives no cell.
void QVBookmarksMainDataDisplayManager::reconfigure(const CellItem& cellItem) {
    if (auto cell = cellForCellItem(cellItem)) cellItem->configureCell(cell);
}

void QVBookmarksMainDataDisplayManager::reloadObject(const Object& object) {
    if (auto row = cellItemForObject(object)) reconfigure(row);
}

// The flag goes into the item before the cell is touched, so it is kept even when there is no cell
// to refresh.
void QVBookmarksMainDataDisplayManager::setShareLoader(const Object& object, bool enabled) {
    auto row = cellItemForObject(object);
    if (!row) return;
    row->shareLoaderEnabled = enabled;
    reconfigure(row);
}

// Works like setShareLoader but on a flag of its own, so the two loaders can be on at the same
// time.
void QVBookmarksMainDataDisplayManager::setDownvoteLoader(const Object& object, bool enabled) {
    auto row = cellItemForObject(object);
    if (!row) return;
    row->downvoteLoaderEnabled = enabled;
    reconfigure(row);
}

void QVBookmarksMainDataDisplayManager::showShareActionForObject(const Object& object) {
    setShareLoader(object, true);
}

void QVBookmarksMainDataDisplayManager::hideShareActionForObject(const Object& object) {
    setShareLoader(object, false);
}

void QVBookmarksMainDataDisplayManager::showDownvoteLoaderForObject(const Object& object) {
    setDownvoteLoader(object, true);
}

void QVBookmarksMainDataDisplayManager::hideDownvoteLoaderForObject(const Object& object) {
    setDownvoteLoader(object, false);
}

// An unknown object passes as null through both lookups, and the cast gives null for it as well as
// for a cell that cannot swipe; in both cases nothing happens.
void QVBookmarksMainDataDisplayManager::hideActionsForObject(const Object& object) {
    auto swipeable = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(
        cellForCellItem(cellItemForObject(object)));
    if (swipeable) swipeable->hideButtonsAnimated(true);
}

// The row is looked up first by id, then its section by pointer, because the table manager needs
// both to scroll.
void QVBookmarksMainDataDisplayManager::scrollToObjectArScrollPosition(
    const Object& object, platform::TableViewScrollPosition position) {
    auto row = cellItemForObject(object);
    if (!row || !sectionItem_) return;
    for (const auto& section : tableViewManager_->sectionItems()) {
        const auto& rows = section->cellItems();
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) continue;
        tableViewManager_->scrollToCellItemInSectionItemAtScrollPositionAnimated(row, section,
                                                                                 position, true);
        return;
    }
}

// False before the first display too, when there is no section yet.
bool QVBookmarksMainDataDisplayManager::hasObjects() const {
    return sectionItem_ && !sectionItem_->cellItems().empty();
}
