/*
 * Registers, dequeues and sizes person rows and passes a press on the firm button to a callback.
 * Registering and dequeuing take the identifier from the same method, so an override changes both
 * together.
 */
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCellItem.h"

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCell.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/UI/TableView.h"

#include <typeindex>

std::string QVProfileTableViewCellItem::cellReuseIdentifier() const {
    // typeid on the dereferenced object gives its run-time class, so a subclass gets its own
    // identifier without overriding this.
    return platform::demangledName(std::type_index(typeid(*this)));
}

double QVProfileTableViewCellItem::heightForTableView(platform::TableView&) {
    return QVProfileTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVProfileTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVProfileTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVProfileTableViewCell>(cellReuseIdentifier());
}

void QVProfileTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A null cell or one of another class fails the cast and is left alone.
    if (auto row = std::dynamic_pointer_cast<QVProfileTableViewCell>(cell))
        row->delegate =
            std::static_pointer_cast<QVProfileTableViewCellDelegate>(shared_from_this());
}

void QVProfileTableViewCellItem::profileTableViewCellDidRequestFirm(QVProfileTableViewCell&) {
    if (itemDidRequestShowFirmBlock) itemDidRequestShowFirmBlock();
}
