#pragma once

#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatCellItemWithCell.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatMessageCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatOutboundMessageTableViewCell.h"

// The text of the member's own message.
class QVChatOutboundMessageCellItem final
    : public QVChatCellItemWithCell<QVChatOutboundMessageTableViewCell, QVChatMessageCellItem> {};
