/*
 * Gives row items their shared behaviour: the operations a row cannot do without throw until a
 * subclass overrides them, while the selection, deselection and removal events are passed to
 * optional blocks.
 */
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include "Kit/KVBExtensions/KVBAbstractMethodException.h"

double KVBTableViewCellItem::heightForTableView(platform::TableView&) {
    // typeid on the object gives its dynamic type, so the exception carries the subclass that
    // lacks the override, not this base.
    throw KVBAbstractMethodException(typeid(*this));
}

std::shared_ptr<platform::TableViewCell>
KVBTableViewCellItem::cellForTableView(platform::TableView&) {
    throw KVBAbstractMethodException(typeid(*this));
}

void KVBTableViewCellItem::registerCellForTableView(platform::TableView&) {
    throw KVBAbstractMethodException(typeid(*this));
}

// By default the cell stays as cellForTableView returned it.
void KVBTableViewCellItem::configureCell(const std::shared_ptr<platform::TableViewCell>&) {}

void KVBTableViewCellItem::didSelectInTableViewAtIndexPath(platform::TableView& tableView,
                                                           const platform::IndexPath& indexPath) {
    // The check matters because calling an empty std::function throws.
    if (itemDidSelectBlock) itemDidSelectBlock(tableView, indexPath);
}

void KVBTableViewCellItem::didDeselectInTableViewAtIndexPath(platform::TableView& tableView,
                                                             const platform::IndexPath& indexPath) {
    if (itemDidDeselectBlock) itemDidDeselectBlock(tableView, indexPath);
}

void KVBTableViewCellItem::didRemoveFromTableViewAtIndexPath(platform::TableView& tableView,
                                                             const platform::IndexPath& indexPath) {
    if (itemDidDeleteBlock) itemDidDeleteBlock(tableView, indexPath);
}
