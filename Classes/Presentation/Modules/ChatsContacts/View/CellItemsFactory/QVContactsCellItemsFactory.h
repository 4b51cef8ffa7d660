#pragma once

#include <memory>

class KVBTableViewCellItem;
class QVChatsContactsViewOutput;
class QVServerContact;

// Makes the rows of the contacts list; rows report taps and invitations to the output while the
// factory lives.
class QVContactsCellItemsFactory final
    : public std::enable_shared_from_this<QVContactsCellItemsFactory> {
public:
    std::shared_ptr<QVChatsContactsViewOutput> output;

    std::shared_ptr<KVBTableViewCellItem>
    cellItemForObject(const std::shared_ptr<QVServerContact>& contact);
    // None for an offset of 0 or less.
    std::shared_ptr<KVBTableViewCellItem> topOffsetCellItemWithOffset(double offset) const;
};
