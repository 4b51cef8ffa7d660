/*
 * Shows a chat event in the same separator cell class that the day rows use, at a fixed height
 * that needs no measuring. The table registers the class first, then dequeues by the same
 * identifier and has the cell configured with the event's title.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatEventTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatSeparatorTableViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"

std::string QVChatEventTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(QVChatSeparatorTableViewCell));
}

double QVChatEventTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatEventTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatEventTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatSeparatorTableViewCell>(
        cellReuseIdentifier());
}

void QVChatEventTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A missing event or title sets an empty string, which clears what a reused cell showed
    // before. A cell of another class is left alone.
    if (auto separator = std::dynamic_pointer_cast<QVChatSeparatorTableViewCell>(cell))
        separator->setTitle(object && object->title ? *object->title : std::string());
}
