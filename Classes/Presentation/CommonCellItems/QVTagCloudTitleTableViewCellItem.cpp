/*
 * Builds a title line with an optional count and puts it in the cell's standard text label. The
 * cell is registered and dequeued under one fixed name, shared by all items of this type.
 */
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/BaseTableViewCell/QVTagCloudTitleTableViewCell.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVTagCloudTitleTableViewCellItem::cellReuseIdentifier() {
    return "QVTagCloudTitleTableViewCell";
}

// With the title "VIDEO", a count of 0 gives "VIDEO", 1 gives "1 VIDEO" and 3 gives "3 VIDEOS". A
// negative count is treated like 0, and a missing title like an empty one.
std::string QVTagCloudTitleTableViewCellItem::text() const {
    if (count <= 0) return title.value_or("");
    return platform::stringWithFormat("%li %@%@", count, title.value_or(""),
                                      std::string(count > 1 ? "S" : ""));
}

double QVTagCloudTitleTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVTagCloudTitleTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVTagCloudTitleTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVTagCloudTitleTableViewCell>(
        cellReuseIdentifier());
}

void QVTagCloudTitleTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A null cell is skipped.
    if (cell) cell->textLabel()->setText(text());
}
