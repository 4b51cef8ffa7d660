#pragma once

#include <memory>

class KVBTableViewCellItem;
class QVChat;
class QVChatTableViewCellItem;
class QVChatsContactsViewOutput;

// Makes the chat rows of the contacts tab; a row reports its taps to the output while the
// factory lives, and keeps neither the factory nor itself alive.
class QVChatsCellItemsFactory final : public std::enable_shared_from_this<QVChatsCellItemsFactory> {
public:
    std::shared_ptr<QVChatsContactsViewOutput> output;

    std::shared_ptr<QVChatTableViewCellItem>
    cellItemForObjectUsersModeEnabled(const std::shared_ptr<QVChat>& chat, bool usersModeEnabled);
    // None for an offset of 0 or less.
    std::shared_ptr<KVBTableViewCellItem> topOffsetCellItemWithOffset(double offset) const;
};
