#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewCellItem;
class QVChatBaseTableViewCellItem;
class QVChatDataDisplayManagerInput;
class QVChatEvent;
class QVChatMessage;

// Turns a conversation's messages and events, oldest first, into its rows: a day separator where
// the calendar day changes, a line per event, and per message its card (for the type words that
// have one) above its text bubble. Row taps go to the output with the row's message. Main thread
// only.
class QVChatCellItemsFactory : public std::enable_shared_from_this<QVChatCellItemsFactory> {
public:
    using Objects = std::vector<std::shared_ptr<QVBaseObject>>;
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItem>>;

    std::weak_ptr<QVChatDataDisplayManagerInput> output;

    // With a separator before the batch when `afterObject` (the row above it, or none) is of
    // another day, or there is none.
    CellItems cellItemsFromObjectsAfterObject(const Objects& objects,
                                              const std::shared_ptr<QVBaseObject>& afterObject);
    // The batch as the new top of the list: its first day's separator, and one after the batch
    // when `beforeObject` (the row below it) is of another day.
    CellItems cellItemsFromObjectsBeforeObject(const Objects& objects,
                                               const std::shared_ptr<QVBaseObject>& beforeObject);
    CellItems cellItemsForSystemNotice(const std::string& notice);
    CellItems cellItemsFromObjects(const Objects& objects);

    CellItems cellItemsForObject(const std::shared_ptr<QVBaseObject>& object);
    CellItems cellItemsForInboundObject(const std::shared_ptr<QVChatMessage>& message);
    CellItems cellItemsForOutboundObject(const std::shared_ptr<QVChatMessage>& message);
    CellItems cellItemsForGroupObject(const std::shared_ptr<QVChatMessage>& message);
    std::shared_ptr<QVChatBaseTableViewCellItem>
    contentCellItemForMessage(const std::shared_ptr<QVChatMessage>& message) const;
    std::shared_ptr<KVBTableViewCellItem>
    separatorCellItemBetweenAnd(const std::shared_ptr<QVBaseObject>& earlier,
                                const std::shared_ptr<QVBaseObject>& later) const;
    std::shared_ptr<KVBTableViewCellItem> separatorCellItemWithDate(QVDate date) const;
    std::shared_ptr<KVBTableViewCellItem>
    separatorCellItemWithEvent(const std::shared_ptr<QVChatEvent>& event) const;

private:
    enum class Direction { Inbound, Outbound, Group };
    CellItems cellItemsForMessage(const std::shared_ptr<QVChatMessage>& message,
                                  Direction direction);
};
