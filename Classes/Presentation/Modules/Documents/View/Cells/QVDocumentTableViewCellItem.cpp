/*
 * Connects a document to its table cell: registers the cell class, dequeues a cell and fills it
 * in. One reuse identifier serves both registration and dequeuing, so registerCellForTableView has
 * to run on a table before cellForTableView.
 */
#include "Classes/Presentation/Modules/Documents/View/Cells/QVDocumentTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Protocols/QVDocument.h"
#include "Classes/Presentation/Modules/Documents/View/Cells/QVDocumentTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVDocumentTableViewCellItem::cellReuseIdentifier() {
    return "QVDocumentTableViewCellItem";
}

double QVDocumentTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVDocumentTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVDocumentTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVDocumentTableViewCell>(cellReuseIdentifier());
}

void QVDocumentTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A cell of another class is left untouched.
    auto row = std::dynamic_pointer_cast<QVDocumentTableViewCell>(cell);
    if (!row) return;
    // A missing document or title gives an empty label, which also clears text left by a reused
    // cell.
    row->titleLabel->setText(object ? object->getTitle().value_or("") : "");
    row->setSeparatorHidden(false);
    // The label's frame depends on its text, so a new title needs a new layout pass.
    row->setNeedsLayout();
}
