/*
 * Shared defaults for the editor's rows: no height until a subclass gives one, and a title taken
 * from displayedTitle(), so a subclass can alter it without touching configureCell.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditBaseTableViewCellItem.h"

#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditBaseTableViewCell.h"
#include "Platform/UI/Label.h"

double QVAccountEditBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return 0;
}

void QVAccountEditBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    if (auto row = std::dynamic_pointer_cast<QVAccountEditBaseTableViewCell>(cell))
        row->titleLabel()->setText(displayedTitle());
}
