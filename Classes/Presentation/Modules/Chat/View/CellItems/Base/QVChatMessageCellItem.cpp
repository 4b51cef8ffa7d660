/*
 * Adds the message's text to a bubble row. The shared configuring runs first; then the text is
 * set, empty if there is none, so a reused cell drops its old text.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatMessageCellItem.h"

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatMessageTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"

void QVChatMessageCellItem::configureCell(const std::shared_ptr<platform::TableViewCell>& cell) {
    QVChatBaseTableViewCellItem::configureCell(cell);
    if (auto messageCell = std::dynamic_pointer_cast<QVChatMessageTableViewCell>(cell))
        messageCell->messageTextView()->setText(messageText());
}
