/*
 * Turns chats into row items through the factory and edits the one section that a table view
 * manager shows. The first display creates that manager and fills the section; the other edits
 * change it in place and do nothing until then. Row indexes refer to the whole section, so a
 * spacer in row 0 shifts the chats by one. Selection is not stored here: it is read from the table
 * and mapped back to chats through the section's items.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVChatsDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVChatsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVSpacerRow.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableViewCell.h"

namespace {

// Gives null for a row that is not a chat, such as the spacer. The loops below rely on this to
// skip it while still counting its index.
std::shared_ptr<QVChatTableViewCellItem>
chatRow(const std::shared_ptr<KVBTableViewCellItemProtocol>& item) {
    return std::dynamic_pointer_cast<QVChatTableViewCellItem>(item);
}

} // namespace

// Null before the first display. Callers treat that as nothing to edit.
std::shared_ptr<KVBTableViewSectionItemProtocol> QVChatsDataDisplayManager::section() const {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty()) return nullptr;
    return tableViewManager_->sectionItems().front();
}

// The result can be shorter than the input, because a chat for which the factory returns no item
// is left out. Without a factory it is empty.
QVChatsDataDisplayManager::CellItems QVChatsDataDisplayManager::itemsFor(const Chats& chats,
                                                                         bool usersModeEnabled) {
    CellItems items;
    if (!cellItemsFactory) return items;
    for (const auto& chat : chats) {
        if (auto item = cellItemsFactory->cellItemForObjectUsersModeEnabled(chat, usersModeEnabled))
            items.push_back(item);
    }
    return items;
}

void QVChatsDataDisplayManager::displayObjectsInTableViewUsersModeEnabled(
    const Chats& chats, const std::shared_ptr<platform::TableView>& tableView,
    bool usersModeEnabled) {
    // The manager is made once and stays bound to the table of the first call; a different table
    // passed later is not used.
    if (!tableViewManager_) tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
    tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    KVBTableViewManager::CellItems items;
    if (cellItemsFactory) {
        if (auto spacer = cellItemsFactory->topOffsetCellItemWithOffset(topOffset_))
            items.push_back(spacer);
    }
    for (auto& item : itemsFor(chats, usersModeEnabled))
        items.push_back(item);
    auto sectionItem = std::make_shared<KVBTableViewSectionItem>();
    sectionItem->setCellItems(std::move(items));
    tableViewManager_->setSectionItems({sectionItem});
}

// Every chat item gets the new mode first, so that rows off screen are configured with it when
// they appear. Cells already on screen would not be asked for again, so they are reconfigured by
// hand.
void QVChatsDataDisplayManager::reloadObjectsWithContactsMode(bool usersModeEnabled) {
    auto sectionItem = section();
    if (!sectionItem) return;
    for (const auto& item : sectionItem->cellItems()) {
        if (auto row = chatRow(item)) row->isUserModeEnabled = usersModeEnabled;
    }
    auto table = tableViewManager_->tableView();
    if (!table) return;
    for (const auto& cell : table->visibleCells()) {
        auto path = table->indexPathForCell(cell);
        // The table's paths are checked against the section before they are used as an index, as a
        // visible cell may have no path or one outside the current items.
        if (!path || path->section != 0 ||
            path->row >= static_cast<int64_t>(sectionItem->cellItems().size()))
            continue;
        if (auto row = chatRow(sectionItem->cellItems()[static_cast<size_t>(path->row)])) {
            row->isUserModeEnabled = usersModeEnabled;
            row->configureCell(cell);
            // The check box state takes effect in the cell's layout. Forcing that layout here, and
            // not on the next pass, lets a caller's animation block animate the change.
            cell->setNeedsLayout();
            cell->layoutIfNeeded();
        }
    }
}

// The indexes are rows of the section after the insertion, spacer included: with a spacer, the
// first chat is row 1.
void QVChatsDataDisplayManager::addObjectsAtIndexesAnimatedUsersModeEnabled(
    const Chats& chats, const std::set<int64_t>& indexes, bool animated, bool usersModeEnabled) {
    auto sectionItem = section();
    if (!sectionItem) return;
    auto items = itemsFor(chats, usersModeEnabled);
    // Each item needs its own index. If the factory skips one of three chats, two items face three
    // indexes and nothing is inserted.
    if (items.empty() || items.size() != indexes.size()) return;
    KVBTableViewManager::CellItems cells(items.begin(), items.end());
    tableViewManager_->insertCellItemsToSectionItemAtIndexesWithRowAnimation(
        std::move(cells), sectionItem, indexes,
        animated ? platform::TableViewRowAnimation::Automatic
                 : platform::TableViewRowAnimation::None);
}

void QVChatsDataDisplayManager::appendObjectsUsersModeEnabled(const Chats& chats,
                                                              bool usersModeEnabled) {
    if (!tableViewManager_) return;
    auto items = itemsFor(chats, usersModeEnabled);
    QVSpacerRow::appendCellItems(*tableViewManager_,
                                 KVBTableViewManager::CellItems(items.begin(), items.end()));
}

void QVChatsDataDisplayManager::removeObjectsAnimated(const Chats& chats, bool animated) {
    auto sectionItem = section();
    if (!sectionItem) return;
    KVBTableViewManager::CellItems rows;
    for (const auto& chat : chats) {
        for (auto& row : cellItemsWithObjectFromSectionItem(chat, *sectionItem))
            rows.push_back(row);
    }
    // Chats that have no row add nothing, and if none has one the table is not touched.
    if (rows.empty()) return;
    tableViewManager_->removeCellItemsFromSectionItemWithRowAnimation(
        rows, sectionItem,
        animated ? platform::TableViewRowAnimation::Automatic
                 : platform::TableViewRowAnimation::None);
}

// Compares identifiers and not pointers, so a freshly loaded object finds the row that holds an
// older object of the same chat.
QVChatsDataDisplayManager::CellItems QVChatsDataDisplayManager::cellItemsWithObjectFromSectionItem(
    const std::shared_ptr<QVChat>& chat, const KVBTableViewSectionItemProtocol& sectionItem) const {
    CellItems found;
    if (!chat) return found;
    for (const auto& item : sectionItem.cellItems()) {
        auto row = chatRow(item);
        if (row && row->object && row->object->uniqueID == chat->uniqueID) found.push_back(row);
    }
    return found;
}

QVChatsDataDisplayManager::Chats QVChatsDataDisplayManager::displayedObjects() const {
    Chats chats;
    if (auto sectionItem = section()) {
        for (const auto& item : sectionItem->cellItems()) {
            if (auto row = chatRow(item)) chats.push_back(row->object);
        }
    }
    return chats;
}

// The result follows the order in which the table reports its selected rows, which need not be the
// order of the list.
QVChatsDataDisplayManager::Chats QVChatsDataDisplayManager::selectedObjects() const {
    Chats chats;
    auto sectionItem = section();
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!sectionItem || !table) return chats;
    for (const auto& path : table->indexPathsForSelectedRows()) {
        if (path.section != 0 || path.row >= static_cast<int64_t>(sectionItem->cellItems().size()))
            continue;
        if (auto row = chatRow(sectionItem->cellItems()[static_cast<size_t>(path.row)]))
            chats.push_back(row->object);
    }
    return chats;
}

// Adds to the current selection and clears nothing; call deselectAllObjects first to replace it.
// Chats without a row are ignored.
void QVChatsDataDisplayManager::selectObjects(const Chats& chats) {
    auto sectionItem = section();
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!sectionItem || !table) return;
    const auto& items = sectionItem->cellItems();
    for (const auto& chat : chats) {
        for (size_t index = 0; index < items.size(); ++index) {
            // The index counts every item, so with a spacer in row 0 the first chat is selected at
            // row 1.
            auto row = chatRow(items[index]);
            if (row && chat && row->object && row->object->uniqueID == chat->uniqueID) {
                table->selectRowAtIndexPathAnimatedScrollPosition(
                    platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(index), 0),
                    false, platform::TableViewScrollPosition::None);
                break;
            }
        }
    }
}

void QVChatsDataDisplayManager::deselectAllObjects() {
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!table) return;
    for (const auto& path : table->indexPathsForSelectedRows())
        table->deselectRowAtIndexPathAnimated(path, false);
}

void QVChatsDataDisplayManager::setTopOffsetAnimated(double offset, bool animated) {
    // Stored before the check, so an offset set ahead of the first display is used by that
    // display.
    topOffset_ = offset;
    if (!tableViewManager_ || !cellItemsFactory) return;
    // Capturing this is enough because the maker is called, if at all, before setTopOffsetAnimated
    // returns.
    QVSpacerRow::setTopOffsetAnimated(*tableViewManager_, offset, animated, [this](double height) {
        return cellItemsFactory->topOffsetCellItemWithOffset(height);
    });
}
