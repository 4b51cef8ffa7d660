/*
 * Registers and dequeues through the same cellReuseIdentifier(), so an override changes both
 * together; registration has to come before the first dequeue.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventBaseTableViewCellItem.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

std::shared_ptr<platform::TableViewCell>
QVEventBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVEventBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<platform::TableViewCell>(cellReuseIdentifier());
}
