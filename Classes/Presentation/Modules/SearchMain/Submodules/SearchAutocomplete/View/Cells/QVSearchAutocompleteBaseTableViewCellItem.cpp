/*
 * Connects one suggested term to its table cell: it registers the cell class, dequeues a cell and
 * fills in the text.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/Cells/QVSearchAutocompleteBaseTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

double QVSearchAutocompleteBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVSearchAutocompleteBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // Relies on registerCellForTableView having run on the same table, as both use the same
    // identifier.
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVSearchAutocompleteBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchAutocompleteBaseTableViewCell>(
        kCellReuseIdentifier);
}

void QVSearchAutocompleteBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A missing term or a term without a string gives empty text; setting it in every case also
    // clears what a reused cell showed before.
    cell->textLabel()->setText(object ? object->string.value_or("") : "");
}
