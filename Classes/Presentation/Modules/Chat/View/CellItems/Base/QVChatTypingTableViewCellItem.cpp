/*
 * Reuses the notice row with its own lower height and left alignment; the cell class, identifier
 * and registration are inherited.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatTypingTableViewCellItem.h"

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSystemNoticeTableViewCell.h"

double QVChatTypingTableViewCellItem::heightForTableView(platform::TableView&) {
    return kTypingHeight;
}

void QVChatTypingTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // The base call sets the title; only the alignment is added here.
    QVChatSystemNoticeTableViewCellItem::configureCell(cell);
    if (auto notice = std::dynamic_pointer_cast<QVChatSystemNoticeTableViewCell>(cell))
        notice->setTextAlignment(platform::TextAlignment::Left);
}
