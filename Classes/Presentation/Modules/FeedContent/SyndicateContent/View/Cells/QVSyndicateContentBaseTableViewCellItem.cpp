/*
 * Gives rows their default table behaviour: registration and dequeuing both go through the virtual
 * cellReuseIdentifier, so a subclass that overrides it changes both at once. The class must be
 * registered before a cell is dequeued.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentBaseTableViewCellItem.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

std::string QVSyndicateContentBaseTableViewCellItem::cellReuseIdentifier() const {
    return "UITableViewCell";
}

// A row takes no space unless its subclass overrides this.
double QVSyndicateContentBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return 0;
}

std::shared_ptr<platform::TableViewCell>
QVSyndicateContentBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVSyndicateContentBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<platform::TableViewCell>(cellReuseIdentifier());
}
