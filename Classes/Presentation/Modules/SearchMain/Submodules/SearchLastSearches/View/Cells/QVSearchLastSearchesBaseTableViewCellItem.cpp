/*
 * Supplies the default row height and dequeues the cell.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesBaseTableViewCellItem.h"

#include "Platform/UI/TableView.h"

double QVSearchLastSearchesBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVSearchLastSearchesBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // The identifier comes from the subclass, which must have registered its cell class under it
    // on this table.
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}
