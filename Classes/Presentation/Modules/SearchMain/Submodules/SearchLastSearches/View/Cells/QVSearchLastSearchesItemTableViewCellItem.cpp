/*
 * Registers the term cell's class and puts the stored term's text into the cell.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesItemTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesItemTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

void QVSearchLastSearchesItemTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchLastSearchesItemTableViewCell>(
        cellReuseIdentifier());
}

void QVSearchLastSearchesItemTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // Falls back to empty text when the term or its string is missing, which also replaces the
    // text left in a reused cell.
    cell->textLabel()->setText(object ? object->string.value_or("") : "");
}
