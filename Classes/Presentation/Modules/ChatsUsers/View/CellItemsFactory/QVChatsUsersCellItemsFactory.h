#pragma once

#include <memory>

class KVBTableViewCellItem;
class QVChat;
class QVChatTableViewCellItem;
class QVChatsUsersViewOutput;

// Makes the picker's rows: a chat row in users mode, enabled, whose picks and unpicks go to the
// output while the factory lives; rows keep neither the factory nor themselves alive.
class QVChatsUsersCellItemsFactory final
    : public std::enable_shared_from_this<QVChatsUsersCellItemsFactory> {
public:
    std::shared_ptr<QVChatsUsersViewOutput> output;

    std::shared_ptr<QVChatTableViewCellItem> cellItemForObject(const std::shared_ptr<QVChat>& chat);
    // None for an offset of 0 or less.
    std::shared_ptr<KVBTableViewCellItem> topOffsetCellItemWithOffset(double offset) const;
};
