/*
 * Registers and fills the title row and gives it a height of its own.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesTitleTableViewCellItem.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/Cells/QVSearchLastSearchesTitleTableViewCell.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

double QVSearchLastSearchesTitleTableViewCellItem::heightForTableView(platform::TableView&) {
    // Replaces the base height of 32, so a title with three terms takes 40 + 3 * 32 = 136 points
    // below the header gap.
    return 40;
}

void QVSearchLastSearchesTitleTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVSearchLastSearchesTitleTableViewCell>(
        cellReuseIdentifier());
}

void QVSearchLastSearchesTitleTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // Looked up each time a cell is configured; the inherited term isn't used.
    cell->textLabel()->setText(QVLocalizedString("Last searches"));
}
