/*
 * Connects a name and value pair to its table cell: the item registers the cell class, dequeues a
 * cell, fills it and tells its height. Registration, dequeuing and the height all have to refer to
 * the same cell class.
 */
#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Base/QVInfo.h"
#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/Info/View/Cells/QVInfoTableViewCell.h"
#include "Platform/UI/Label.h"

std::string QVInfoTableViewCellItem::cellReuseIdentifier() {
    // Registration and dequeuing both take the identifier from here, so they cannot drift apart.
    return "QVInfoTableViewCellItem";
}

double QVInfoTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    // Measured from the cell class itself, so its layout rules are not repeated here.
    return measuredCellHeight<QVInfoTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVInfoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // Works only after registerCellForTableView has run for this table.
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVInfoTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVInfoTableViewCell>(cellReuseIdentifier());
}

void QVInfoTableViewCellItem::configureCell(const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVInfoTableViewCell>(cell);
    // A cell of another class is left as it is.
    if (!row) return;
    // A missing pair or an unset name becomes an empty text, which also wipes what a reused cell
    // showed before.
    row->titleLabel->setText(object ? object->nameString.value_or("") : "");
    row->descriptionLabel->setText(object ? object->valueString.value_or("") : "");
    row->setSeparatorHidden(false);
    // The label frames depend on the texts, so new texts need a new layout pass.
    row->setNeedsLayout();
}
