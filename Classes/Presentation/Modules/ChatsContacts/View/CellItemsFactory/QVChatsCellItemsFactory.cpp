/*
 * Builds the chat rows and the optional spacer above them. Each row gets blocks that pass
 * selection, deselection and the question of who is signed in to the factory's output. The blocks
 * look up the output at the time of the call, so it may be set or replaced after the rows are
 * made. The factory has to be owned by a shared_ptr before it makes rows, otherwise its weak
 * reference is empty and nothing is reported.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItemsFactory/QVChatsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewOutput.h"
#include "Platform/UI/TableView.h"

std::shared_ptr<QVChatTableViewCellItem>
QVChatsCellItemsFactory::cellItemForObjectUsersModeEnabled(const std::shared_ptr<QVChat>& chat,
                                                           bool usersModeEnabled) {
    auto item = std::make_shared<QVChatTableViewCellItem>();
    item->isUserModeEnabled = usersModeEnabled;
    std::weak_ptr<QVChatsCellItemsFactory> weakFactory = weak_from_this();
    // The item stores the block, so capturing the item strongly there would form a cycle and leak
    // it.
    std::weak_ptr<QVChatTableViewCellItem> weakItem = item;
    item->itemDidSelectBlock = [weakFactory, weakItem, chat](platform::TableView& tableView,
                                                             const platform::IndexPath& indexPath) {
        auto row = weakItem.lock();
        // In users mode the row stays selected, which keeps its check box filled; a normal row
        // only flashes. The output hears of the tap in both modes.
        if (row && !row->isUserModeEnabled)
            tableView.deselectRowAtIndexPathAnimated(indexPath, true);
        auto factory = weakFactory.lock();
        if (factory && factory->output) factory->output->didSelectChat(chat);
    };
    item->itemDidDeselectBlock = [weakFactory, chat](platform::TableView&,
                                                     const platform::IndexPath&) {
        auto factory = weakFactory.lock();
        if (factory && factory->output) factory->output->didDeselectChat(chat);
    };
    item->currentUserBlock = [weakFactory](const std::string& profileID) {
        auto factory = weakFactory.lock();
        // Once the factory or its output is gone the answer is false, so the preview treats the
        // sender as someone else.
        return factory && factory->output && factory->output->userWithIDIsCurrentUser(profileID);
    };
    item->object = chat;
    return item;
}

std::shared_ptr<KVBTableViewCellItem>
QVChatsCellItemsFactory::topOffsetCellItemWithOffset(double offset) const {
    // Callers must handle the null result; an offset of 12 gives a spacer 12 high.
    if (offset <= 0) return nullptr;
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = offset;
    return spacer;
}
