/*
 * Builds the table items for chats and for the blank strip above them, and ties each chat row's
 * selection blocks back to the output through the factory.
 */
#include "Classes/Presentation/Modules/ChatsUsers/View/CellItemsFactory/QVChatsUsersCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewOutput.h"

std::shared_ptr<QVChatTableViewCellItem>
QVChatsUsersCellItemsFactory::cellItemForObject(const std::shared_ptr<QVChat>& chat) {
    // A null chat gives a null row, which the data display manager skips.
    if (!chat) return nullptr;
    auto item = std::make_shared<QVChatTableViewCellItem>();
    item->isUserModeEnabled = true;
    item->isDisabled = false;
    item->object = chat;
    // Locks only while a shared_ptr owns the factory; otherwise the blocks do nothing. The output
    // is read when the block runs, so one set after the row was made is still used.
    std::weak_ptr<QVChatsUsersCellItemsFactory> weakFactory = weak_from_this();
    item->itemDidSelectBlock = [weakFactory, chat](platform::TableView&,
                                                   const platform::IndexPath&) {
        auto factory = weakFactory.lock();
        if (factory && factory->output) factory->output->didSelectObject(chat);
    };
    item->itemDidDeselectBlock = [weakFactory, chat](platform::TableView&,
                                                     const platform::IndexPath&) {
        auto factory = weakFactory.lock();
        if (factory && factory->output) factory->output->didDeselectObject(chat);
    };
    return item;
}

std::shared_ptr<KVBTableViewCellItem>
QVChatsUsersCellItemsFactory::topOffsetCellItemWithOffset(double offset) const {
    // With null the caller adds no spacer, and row 0 is a chat.
    if (offset <= 0) return nullptr;
    auto spacer = std::make_shared<QVFeedSpacerTableViewCellItem>();
    spacer->height = offset;
    return spacer;
}
