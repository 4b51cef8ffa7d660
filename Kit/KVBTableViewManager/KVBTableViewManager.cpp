/*
 * Keeps a table and a list of section items in step. A change to part of the list is checked and
 * turned into indexes against the current list, the cells of new items are registered, and update
 * then changes the list and tells the table in one batch. Questions from the table take the other
 * path, through sectionAt and cellAt, which read sectionItems_ afresh on each call. Both paths
 * share that list, so it must already hold the new items when the table asks for counts or cells.
 */
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"

#include "Kit/KVBExtensions/KVBClassName.h"
#include "Kit/KVBExtensions/KVBIndexSetEditing.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/TableViewCell.h"

#include <algorithm>

// The table is wired up here and not in the constructor, because it is handed a shared pointer to
// the manager and none exists until make_shared returns. With a null table the manager still works
// as a plain list: tableView_ never locks, so changes skip the table side.
std::shared_ptr<KVBTableViewManager>
KVBTableViewManager::createWithTableView(const std::shared_ptr<platform::TableView>& tableView) {
    auto manager = std::make_shared<KVBTableViewManager>(tableView);
    if (tableView) {
        tableView->setDelegate(manager);
        tableView->setDataSource(manager);
    }
    return manager;
}

KVBTableViewManager::KVBTableViewManager(const std::shared_ptr<platform::TableView>& tableView)
    : tableView_(tableView) {}

KVBTableViewManager::~KVBTableViewManager() {
    if (auto tableView = tableView_.lock()) {
        tableView->setDataSource({});
        tableView->setDelegate({});
    }
}

void KVBTableViewManager::setSectionItems(SectionItems sectionItems) {
    QV_ASSERT_MAIN_THREAD();
    // The list is assigned and its cells registered before the reload, because the reload makes
    // the table ask for the new counts and cells.
    sectionItems_ = std::move(sectionItems);
    registerSectionItems(sectionItems_);
    if (auto tableView = tableView_.lock()) tableView->reloadData();
}

void KVBTableViewManager::registerSectionItem(const KVBTableViewSectionItemProtocol& sectionItem) {
    registerCellItems(sectionItem.cellItems());
}

void KVBTableViewManager::registerCellItem(KVBTableViewCellItemProtocol& cellItem) {
    if (auto tableView = tableView_.lock()) cellItem.registerCellForTableView(*tableView);
}

void KVBTableViewManager::registerSectionItems(const SectionItems& sectionItems) {
    for (const auto& sectionItem : sectionItems) {
        QV_ASSERT(sectionItem != nullptr,
                  "Section items should conform to KVBTableViewSectionItemProtocol");
        registerSectionItem(*sectionItem);
    }
}

// Registers once per item, not once per kind of cell: 50 rows of one kind make 50 calls, so an
// item's registerCellForTableView must bear being repeated on the same table.
void KVBTableViewManager::registerCellItems(const CellItems& cellItems) {
    for (const auto& cellItem : cellItems) {
        QV_ASSERT(cellItem != nullptr, "Cell items should conform to KVBTableViewCellItemProtocol");
        registerCellItem(*cellItem);
    }
}

// The insert, remove and replace methods all end here. The change to the list must match what
// tableChange reports, because a table compares its counts before and after a batch: if a section
// had 5 rows and 2 are reported deleted, it must now answer 3.
void KVBTableViewManager::update(const std::function<void()>& change,
                                 const std::function<void(platform::TableView&)>& tableChange,
                                 std::function<void()> completion) {
    auto tableView = tableView_.lock();
    if (!tableView) {
        // Without a table the list changes directly. The completion is queued and not called here,
        // so it does not run inside the caller's own call.
        change();
        if (completion) platform::DispatchQueue::main()->async(std::move(completion));
        return;
    }
    // Keeps the manager alive through the batch, while the table may call back into it. The
    // manager must be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    std::function<void(bool)> finished;
    // The table's flag is dropped, so the completion runs whatever its value. With no completion,
    // finished stays empty.
    if (completion) finished = [completion = std::move(completion)](bool) { completion(); };
    // The block captures by reference, including the caller's functions, so it has to run before
    // performBatchUpdates returns.
    tableView->performBatchUpdates(
        [&] {
            // The list goes first, so anything the table asks during or after tableChange is
            // answered from the new list.
            change();
            tableChange(*tableView);
        },
        std::move(finished));
}

void KVBTableViewManager::insertSectionItemsAtIndexesWithRowAnimation(SectionItems sectionItems,
                                                                      const IndexSet& indexes,
                                                                      RowAnimation rowAnimation) {
    QV_ASSERT_MAIN_THREAD();
    // Only the lowest index is compared with the old count, since higher ones may count on the
    // items inserted before them. With 3 sections, {3, 4} passes and adds two at the end, while
    // {4} alone fails. An empty set fails too.
    QV_ASSERT(!indexes.empty() && *indexes.begin() >= 0 &&
                  *indexes.begin() <= static_cast<int64_t>(sectionItems_.size()),
              "It's impossible to insert item at index that is larger than count of section items");
    // Has to come before update, whose change moves the items out of sectionItems.
    registerSectionItems(sectionItems);
    // The list is changed as it is: reloading inside the update would break the table's count
    // rules for the inserted sections.
    update([&] { KVBIndexSetEditing::insert(sectionItems_, std::move(sectionItems), indexes); },
           [&](platform::TableView& tableView) {
               tableView.insertSectionsWithRowAnimation(indexes, rowAnimation);
           });
}

// Finds the sections by membership and deletes them by their places in the old list. Removing B
// and D from A, B, C, D gives indexes {1, 3} and the new list A, C; the 3 is not lowered to allow
// for B having gone.
void KVBTableViewManager::removeSectionItemsWithRowAnimation(const SectionItems& sectionItems,
                                                             RowAnimation rowAnimation) {
    QV_ASSERT_MAIN_THREAD();
    IndexSet indexes;
    for (int64_t index : KVBIndexSetEditing::indexesOfMembers(sectionItems_, sectionItems, [] {
             return std::string("It's impossible to remove section items that are not contained "
                                "in section items array");
         }))
        indexes.insert(index);
    // The new list is built before the batch opens, so inside it only an assignment is left to do.
    auto updated = KVBIndexSetEditing::removing(sectionItems_, indexes);
    update([&] { sectionItems_ = std::move(updated); },
           [&](platform::TableView& tableView) {
               tableView.deleteSectionsWithRowAnimation(indexes, rowAnimation);
           });
}

void KVBTableViewManager::replaceSectionItemsAtIndexesWithSectionItemsRowAnimation(
    const IndexSet& indexes, SectionItems sectionItems, RowAnimation rowAnimation) {
    QV_ASSERT_MAIN_THREAD();
    // Equal counts keep the number of sections unchanged, which is why the table can be told of a
    // reload and not of deletions and insertions. Two empty arguments pass, unlike in the insert
    // methods.
    QV_ASSERT(indexes.size() == sectionItems.size(),
              "It's impossible to replace not equals count of section items");
    registerSectionItems(sectionItems);
    auto updated = KVBIndexSetEditing::replacing(sectionItems_, indexes, sectionItems);
    update([&] { sectionItems_ = std::move(updated); },
           [&](platform::TableView& tableView) {
               tableView.reloadSectionsWithRowAnimation(indexes, rowAnimation);
           });
}

void KVBTableViewManager::insertCellItemsToSectionItemAtIndexesWithRowAnimation(
    CellItems cellItems, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    const IndexSet& indexes, RowAnimation rowAnimation) {
    QV_ASSERT_MAIN_THREAD();
    // Comes first because it also establishes that sectionItem is one of the managed items before
    // the lines below dereference it.
    const int64_t section = managedSectionIndex(sectionItem);
    // The same rule as for sections, counted in this section's rows: with 2 rows, {2, 3} passes
    // and {3} fails.
    QV_ASSERT(!indexes.empty() && *indexes.begin() >= 0 &&
                  *indexes.begin() <= static_cast<int64_t>(sectionItem->cellItems().size()),
              "It's impossible to insert item at index that is larger than count of cell items in "
              "this section");
    registerCellItems(cellItems);
    auto updated = KVBIndexSetEditing::inserting(sectionItem->cellItems(), cellItems, indexes);
    std::vector<platform::IndexPath> indexPaths;
    // Rows are places in the new list, all in the one section: indexes {2, 3} in section 1 become
    // the paths (section 1, row 2) and (section 1, row 3).
    for (int64_t row : indexes)
        indexPaths.push_back(platform::IndexPath::indexPathForRowInSection(row, section));
    update([&] { sectionItem->setCellItems(std::move(updated)); },
           [&](platform::TableView& tableView) {
               tableView.insertRowsAtIndexPathsWithRowAnimation(indexPaths, rowAnimation);
           });
}

void KVBTableViewManager::removeCellItemsFromSectionItemWithRowAnimation(
    const CellItems& cellItems, const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    RowAnimation rowAnimation, std::function<void()> completion) {
    QV_ASSERT_MAIN_THREAD();
    const int64_t section = managedSectionIndex(sectionItem);
    // A reference to the section's own list, good only until setCellItems replaces it inside
    // update. Everything that reads rows is therefore finished before that call.
    const CellItems& rows = sectionItem->cellItems();
    IndexSet indexes;
    std::vector<platform::IndexPath> indexPaths;
    for (int64_t row : KVBIndexSetEditing::indexesOfMembers(rows, cellItems, [&] {
             // Taking typeid of a reference to the object gives its run-time class, so the message
             // names the concrete section item and not the protocol.
             const auto& described = *sectionItem;
             return "It's impossible to remove cell items that are not contained in section item " +
                    KVBObjectDescription(typeid(described), &described);
         })) {
        // The same rows are kept in two forms: the set, in ascending order, builds the new list,
        // and the paths, in the order found, go to the table. Both use row numbers from before the
        // removal.
        indexes.insert(row);
        indexPaths.push_back(platform::IndexPath::indexPathForRowInSection(row, section));
    }
    auto updated = KVBIndexSetEditing::removing(rows, indexes);
    update([&] { sectionItem->setCellItems(std::move(updated)); },
           [&](platform::TableView& tableView) {
               tableView.deleteRowsAtIndexPathsWithRowAnimation(indexPaths, rowAnimation);
           },
           std::move(completion));
}

void KVBTableViewManager::replaceCellItemsAtIndexesWithCellItemsInSectionItemWithRowAnimation(
    const IndexSet& indexes, CellItems cellItems,
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    RowAnimation rowAnimation) {
    QV_ASSERT_MAIN_THREAD();
    // As with sections, equal counts leave the number of rows as it was, so reloading the rows at
    // the same paths is enough.
    QV_ASSERT(indexes.size() == cellItems.size(),
              "It's impossible to replace not equals count of cell items");
    const int64_t section = managedSectionIndex(sectionItem);
    registerCellItems(cellItems);
    // Builds a separate list from the current rows, so the section keeps its old rows until the
    // batch assigns the new ones.
    auto updated = KVBIndexSetEditing::replacing(sectionItem->cellItems(), indexes, cellItems);
    std::vector<platform::IndexPath> indexPaths;
    for (int64_t row : indexes)
        indexPaths.push_back(platform::IndexPath::indexPathForRowInSection(row, section));
    update([&] { sectionItem->setCellItems(std::move(updated)); },
           [&](platform::TableView& tableView) {
               tableView.reloadRowsAtIndexPathsWithRowAnimation(indexPaths, rowAnimation);
           });
}

// Looks the items up by pointer identity, so an equal but separate item is not found. If one item
// stands in several rows, the first one counts.
platform::Rect KVBTableViewManager::frameForCellItemInSectionItem(
    const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) {
    auto tableView = tableView_.lock();
    auto section = indexOfSectionItem(sectionItem);
    // The section is tested before sectionItem is dereferenced below; an unmanaged section ends
    // here with a zero rectangle and no assertion, unlike in the methods that change rows.
    if (!tableView || !section) return platform::Rect::zero();
    const auto& rows = sectionItem->cellItems();
    auto it = std::find(rows.begin(), rows.end(), cellItem);
    if (it == rows.end()) return platform::Rect::zero();
    return tableView->rectForRowAtIndexPath(
        platform::IndexPath::indexPathForRowInSection(it - rows.begin(), *section));
}

// Uses the same identity lookup as frameForCellItemInSectionItem and quietly does nothing when the
// table, the section or the row is not found.
void KVBTableViewManager::scrollToCellItemInSectionItemAtScrollPositionAnimated(
    const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
    platform::TableViewScrollPosition scrollPosition, bool animated) {
    auto tableView = tableView_.lock();
    auto section = indexOfSectionItem(sectionItem);
    if (!tableView || !section) return;
    const auto& rows = sectionItem->cellItems();
    auto it = std::find(rows.begin(), rows.end(), cellItem);
    if (it == rows.end()) return;
    tableView->scrollToRowAtIndexPathAtScrollPositionAnimated(
        platform::IndexPath::indexPathForRowInSection(it - rows.begin(), *section), scrollPosition,
        animated);
}

void KVBTableViewManager::scrollToTopAnimated(bool animated) {
    // The list is tested first because front() on an empty vector is undefined. Only the first
    // section counts: if it is empty and the second has 10 rows, nothing scrolls.
    if (sectionItems_.empty() || sectionItems_.front()->cellItems().empty()) return;
    scrollToCellItemInSectionItemAtScrollPositionAnimated(
        sectionItems_.front()->cellItems().front(), sectionItems_.front(),
        platform::TableViewScrollPosition::Top, animated);
}

std::optional<int64_t> KVBTableViewManager::indexOfSectionItem(
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) const {
    return KVBIndexSetEditing::indexOf(sectionItems_, sectionItem);
}

// The strict form of indexOfSectionItem, for methods that change rows: a section outside this
// manager is a programming error here, while the frame and scroll methods accept it.
int64_t KVBTableViewManager::managedSectionIndex(
    const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) const {
    auto index = indexOfSectionItem(sectionItem);
    QV_ASSERT(index.has_value(), "Rows change only in section items of this manager");
    return *index;
}

// The reference points to an item owned by the list, so use it at once and do not keep it across a
// change of the list.
KVBTableViewSectionItemProtocol& KVBTableViewManager::sectionAt(int64_t section) const {
    QV_ASSERT(section >= 0 && section < static_cast<int64_t>(sectionItems_.size()),
              "The table asked for a section the manager does not have");
    return *sectionItems_[static_cast<size_t>(section)];
}

KVBTableViewCellItemProtocol&
KVBTableViewManager::cellAt(const platform::IndexPath& indexPath) const {
    // The section is checked by sectionAt before the row is checked against that section's own
    // count: with 2 rows, only rows 0 and 1 pass.
    const auto& rows = sectionAt(indexPath.section).cellItems();
    QV_ASSERT(indexPath.row >= 0 && indexPath.row < static_cast<int64_t>(rows.size()),
              "The table asked for a row the manager does not have");
    return *rows[static_cast<size_t>(indexPath.row)];
}

int64_t KVBTableViewManager::numberOfSectionsInTableView(platform::TableView&) {
    return static_cast<int64_t>(sectionItems_.size());
}

int64_t KVBTableViewManager::tableViewNumberOfRowsInSection(platform::TableView&, int64_t section) {
    return static_cast<int64_t>(sectionAt(section).cellItems().size());
}

std::shared_ptr<platform::TableViewCell>
KVBTableViewManager::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                    const platform::IndexPath& indexPath) {
    auto& cellItem = cellAt(indexPath);
    auto cell = cellItem.cellForTableView(tableView);
    // Configuration runs on each request, so a cell that is being reused is also set up for the
    // item now at this row.
    cellItem.configureCell(cell);
    return cell;
}

std::optional<std::string>
KVBTableViewManager::tableViewTitleForHeaderInSection(platform::TableView& tableView,
                                                      int64_t section) {
    return sectionAt(section).titleForHeaderInTableView(tableView);
}

std::optional<std::string>
KVBTableViewManager::tableViewTitleForFooterInSection(platform::TableView& tableView,
                                                      int64_t section) {
    return sectionAt(section).titleForFooterInTableView(tableView);
}

bool KVBTableViewManager::tableViewCanEditRowAtIndexPath(platform::TableView& tableView,
                                                         const platform::IndexPath& indexPath) {
    return cellAt(indexPath).canEditInTableView(tableView);
}

void KVBTableViewManager::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView& tableView, platform::TableViewCellEditingStyle style,
    const platform::IndexPath& indexPath) {
    // Any other style, such as insert, leaves the list and the table untouched.
    if (style != platform::TableViewCellEditingStyle::Delete) return;
    // Both items are copied as shared pointers, because the removal replaces the section's row
    // list and may drop the last other owner of the cell item, which is still called afterwards.
    // The at() calls throw when an index is out of range.
    auto sectionItem = sectionItems_.at(static_cast<size_t>(indexPath.section));
    auto cellItem = sectionItem->cellItems().at(static_cast<size_t>(indexPath.row));
    removeCellItemsFromSectionItemWithRowAnimation({cellItem}, sectionItem,
                                                   RowAnimation::Automatic);
    // The path is the one from before the removal: after row 2 goes, row 2 in the list is the
    // former row 3. No completion was passed above, so this call does not wait for the animation.
    cellItem->didRemoveFromTableViewAtIndexPath(tableView, indexPath);
}

std::optional<double>
KVBTableViewManager::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                      const platform::IndexPath& indexPath) {
    return cellAt(indexPath).heightForTableView(tableView);
}

std::optional<double>
KVBTableViewManager::tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                       int64_t section) {
    // The section returns a plain double, so the optional always holds a value, and a height of 0
    // reaches the table as an explicit 0.
    return sectionAt(section).heightForHeaderInTableView(tableView);
}

std::optional<double>
KVBTableViewManager::tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                       int64_t section) {
    return sectionAt(section).heightForFooterInTableView(tableView);
}

std::shared_ptr<platform::View>
KVBTableViewManager::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                     int64_t section) {
    // Null unless the section's class overrides viewForHeaderInTableView, since the protocol's
    // default gives no view.
    return sectionAt(section).viewForHeaderInTableView(tableView);
}

std::shared_ptr<platform::View>
KVBTableViewManager::tableViewViewForFooterInSection(platform::TableView& tableView,
                                                     int64_t section) {
    return sectionAt(section).viewForFooterInTableView(tableView);
}

void KVBTableViewManager::tableViewWillDisplayCellForRowAtIndexPath(
    platform::TableView& tableView, const std::shared_ptr<platform::TableViewCell>& cell,
    const platform::IndexPath& indexPath) {
    // The item receives the very cell the table is about to show, so it need not look the cell up.
    cellAt(indexPath).willDisplayCellForTableViewAtIndexPath(cell, tableView, indexPath);
}

void KVBTableViewManager::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                           const platform::IndexPath& indexPath) {
    cellAt(indexPath).didSelectInTableViewAtIndexPath(tableView, indexPath);
}

void KVBTableViewManager::tableViewDidDeselectRowAtIndexPath(platform::TableView& tableView,
                                                             const platform::IndexPath& indexPath) {
    cellAt(indexPath).didDeselectInTableViewAtIndexPath(tableView, indexPath);
}
