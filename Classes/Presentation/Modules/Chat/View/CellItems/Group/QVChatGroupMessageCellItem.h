#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatCellItemWithCell.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatInboundMessageTableViewCell.h"

// The text of another member's message in a group: with the sender's name and avatar.
class QVChatGroupMessageCellItem final
    : public QVChatCellItemWithCell<QVChatInboundMessageTableViewCell, QVChatMessageCellItem> {
public:
    QVChatGroupMessageCellItem() {
        shouldShowSender = true;
        shouldShowAvatar = true;
    }
};
