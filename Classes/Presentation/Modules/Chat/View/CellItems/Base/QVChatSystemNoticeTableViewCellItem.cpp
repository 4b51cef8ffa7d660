/*
 * Shows a title in a notice cell of fixed height. Registering and dequeuing both take the
 * identifier from the cell's class name, so they agree as long as both go through
 * cellReuseIdentifier(). QVChatTypingTableViewCellItem builds on this row and replaces only the
 * height and the configuring.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSystemNoticeTableViewCellItem.h"

#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSystemNoticeTableViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"

std::string QVChatSystemNoticeTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(QVChatSystemNoticeTableViewCell));
}

double QVChatSystemNoticeTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatSystemNoticeTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatSystemNoticeTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatSystemNoticeTableViewCell>(
        cellReuseIdentifier());
}

void QVChatSystemNoticeTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // The title is set even when empty, so old text is replaced; a cell of another class is
    // skipped.
    if (auto notice = std::dynamic_pointer_cast<QVChatSystemNoticeTableViewCell>(cell))
        notice->setTitle(title);
}
