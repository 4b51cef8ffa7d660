/*
 * Provides a fixed-height row whose cell carries a plate with the item's title and colour. The
 * table must have the cell class registered before it dequeues one, and both steps take the
 * identifier from the same method. Configuring then writes the title and colour onto the plate.
 */
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVFeedBlockPlateTableViewCell.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

std::string QVFeedBlockPlateTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(*this));
}

double QVFeedBlockPlateTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVFeedBlockPlateTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedBlockPlateTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedBlockPlateTableViewCell>(
        cellReuseIdentifier());
}

// The cell must not be null, as the selection style is set before the type is checked.
void QVFeedBlockPlateTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto plateCell = std::dynamic_pointer_cast<QVFeedBlockPlateTableViewCell>(cell);
    if (!plateCell) return;
    // Both values are written every time, so a reused cell keeps nothing of the previous plate.
    plateCell->plateView()->setTitle(title);
    plateCell->plateView()->setColor(color);
}
