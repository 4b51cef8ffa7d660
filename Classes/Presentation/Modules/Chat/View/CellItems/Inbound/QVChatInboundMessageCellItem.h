#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatCellItemWithCell.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatInboundMessageTableViewCell.h"

// The text of the partner's message in a one-to-one chat.
class QVChatInboundMessageCellItem final
    : public QVChatCellItemWithCell<QVChatInboundMessageTableViewCell, QVChatMessageCellItem> {};
