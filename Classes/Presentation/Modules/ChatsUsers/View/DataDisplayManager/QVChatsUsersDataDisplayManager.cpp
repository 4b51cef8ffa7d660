/*
 * Turns a list of chats into the items of one table section and answers which of them are shown or
 * selected. A display builds the section anew, while append, disable and select work on the
 * section that the last display set and return early without one. Row state lives in two places:
 * being disabled is kept in the row item, being selected is kept in the table. The optional spacer
 * shares the item list with the chats, so code that wants chats casts each item and passes over
 * what is not a chat row.
 */
#include "Classes/Presentation/Modules/ChatsUsers/View/DataDisplayManager/QVChatsUsersDataDisplayManager.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/DataDisplayManager/QVSpacerRow.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/CellItemsFactory/QVChatsUsersCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/TableView.h"

#include <algorithm>

namespace {

// Null for the spacer, which is how the loops below leave it out without counting rows.
std::shared_ptr<QVChatTableViewCellItem>
pickerRow(const std::shared_ptr<KVBTableViewCellItemProtocol>& item) {
    return std::dynamic_pointer_cast<QVChatTableViewCellItem>(item);
}

bool listedByIdentifier(const QVChatsUsersDataDisplayManager::Chats& chats,
                        const std::shared_ptr<QVChat>& chat) {
    // A null chat, or one whose uniqueID tests false, matches nothing, so two chats without an
    // identifier are not taken for the same one.
    return chat && chat->uniqueID && std::any_of(chats.begin(), chats.end(), [&](const auto& one) {
               return one && one->uniqueID == chat->uniqueID;
           });
}

// The index is into the section's items, spacer included: with a spacer and chats A and B, B has
// index 2 and path row 2; without the spacer it has row 1.
platform::IndexPath pickerRowPath(size_t index) {
    return platform::IndexPath::indexPathForRowInSection(static_cast<int64_t>(index), 0);
}

} // namespace

std::shared_ptr<KVBTableViewSectionItemProtocol> QVChatsUsersDataDisplayManager::section() const {
    if (!tableViewManager_ || tableViewManager_->sectionItems().empty()) return nullptr;
    return tableViewManager_->sectionItems().front();
}

void QVChatsUsersDataDisplayManager::displayObjectsInTableView(
    const std::optional<Chats>& chats, const std::shared_ptr<platform::TableView>& tableView) {
    // The scroll delegate is handed over only here, so it has to be set before the first display.
    if (!tableViewManager_) {
        tableViewManager_ = KVBTableViewManager::createWithTableView(tableView);
        tableViewManager_->setScrollDelegate(tableViewManagerScrollDelegate);
    }
    KVBTableViewManager::CellItems items;
    if (chats && !chats->empty() && cellItemsFactory) {
        if (auto spacer = cellItemsFactory->topOffsetCellItemWithOffset(topOffset_))
            items.push_back(spacer);
        for (const auto& chat : *chats) {
            if (auto row = cellItemsFactory->cellItemForObject(chat)) items.push_back(row);
        }
    }
    // The section is set even with no items, because section() has to find one for a later append
    // to work.
    auto sectionItem = std::make_shared<KVBTableViewSectionItem>();
    sectionItem->setCellItems(std::move(items));
    tableViewManager_->setSectionItems({sectionItem});
}

void QVChatsUsersDataDisplayManager::appendObjectsInTableView(
    const Chats& chats, const std::shared_ptr<platform::TableView>&) {
    auto sectionItem = section();
    if (!sectionItem || !cellItemsFactory) return;
    auto table = tableViewManager_->tableView();
    auto items = sectionItem->cellItems();
    for (const auto& chat : chats) {
        auto row = cellItemsFactory->cellItemForObject(chat);
        if (!row) continue;
        // A list first shown empty has no chat row registered yet.
        if (table) row->registerCellForTableView(*table);
        items.push_back(row);
    }
    sectionItem->setCellItems(std::move(items));
    if (table) table->reloadData();
}

void QVChatsUsersDataDisplayManager::disableObjects(const Chats& chats) {
    auto sectionItem = section();
    if (!sectionItem) return;
    auto table = tableViewManager_->tableView();
    const auto& items = sectionItem->cellItems();
    for (size_t index = 0; index < items.size(); ++index) {
        auto row = pickerRow(items[index]);
        if (!row || !listedByIdentifier(chats, row->object)) continue;
        // Set before the reload, so that the redrawn cell can show the new value.
        row->isDisabled = true;
        if (table)
            table->reloadRowsAtIndexPathsWithRowAnimation({pickerRowPath(index)},
                                                          platform::TableViewRowAnimation::None);
    }
}

void QVChatsUsersDataDisplayManager::selectObjects(const Chats& chats) {
    auto sectionItem = section();
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!sectionItem || !table) return;
    const auto& items = sectionItem->cellItems();
    for (size_t index = 0; index < items.size(); ++index) {
        auto row = pickerRow(items[index]);
        if (row && listedByIdentifier(chats, row->object))
            table->selectRowAtIndexPathAnimatedScrollPosition(
                pickerRowPath(index), false, platform::TableViewScrollPosition::None);
    }
}

QVChatsUsersDataDisplayManager::Chats QVChatsUsersDataDisplayManager::displayedObjects() const {
    Chats chats;
    if (auto sectionItem = section()) {
        for (const auto& item : sectionItem->cellItems()) {
            if (auto row = pickerRow(item)) chats.push_back(row->object);
        }
    }
    return chats;
}

QVChatsUsersDataDisplayManager::Chats QVChatsUsersDataDisplayManager::selectedObjects() const {
    Chats chats;
    auto sectionItem = section();
    auto table = tableViewManager_ ? tableViewManager_->tableView() : nullptr;
    if (!sectionItem || !table) return chats;
    const auto& items = sectionItem->cellItems();
    // Chats come out in the order in which the table lists its selected paths.
    for (const auto& path : table->indexPathsForSelectedRows()) {
        // The sign is checked before the cast, since a negative row would turn into a huge size_t.
        // With 3 items, rows 0 to 2 pass.
        if (path.section != 0 || path.row < 0 || static_cast<size_t>(path.row) >= items.size())
            continue;
        if (auto row = pickerRow(items[static_cast<size_t>(path.row)]))
            chats.push_back(row->object);
    }
    return chats;
}

void QVChatsUsersDataDisplayManager::setTopOffsetAnimated(double offset, bool animated) {
    // Stored before the checks, so a call made ahead of the first display still counts in that
    // display.
    topOffset_ = offset;
    if (!tableViewManager_ || !cellItemsFactory) return;
    QVSpacerRow::setTopOffsetAnimated(*tableViewManager_, offset, animated, [this](double height) {
        return cellItemsFactory->topOffsetCellItemWithOffset(height);
    });
}
