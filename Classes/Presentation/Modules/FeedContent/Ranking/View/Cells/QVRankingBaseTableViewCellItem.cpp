/*
 * Supplies the defaults for the ranking page's rows: a plain cell, its identifier and no height.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingBaseTableViewCellItem.h"

#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"

std::string QVRankingBaseTableViewCellItem::cellReuseIdentifier() const {
    return "UITableViewCell";
}

double QVRankingBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return 0;
}

std::shared_ptr<platform::TableViewCell>
QVRankingBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // The identifier must be registered with this table first. Registering and dequeuing both ask
    // cellReuseIdentifier, so overriding it changes both together.
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVRankingBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    // Subclasses choose their cell class by overriding this inner call.
    registerCellClassForTableView(tableView);
}

void QVRankingBaseTableViewCellItem::registerCellClassForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<platform::TableViewCell>(cellReuseIdentifier());
}
