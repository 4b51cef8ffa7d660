/*
 * Fills a multi-line text row and forwards its edits. Text flows from `value` into the cell on
 * configuring, but an edit goes straight to the host's block without being stored here. The height
 * comes from measuring the cell class, with the extra gap added afterwards.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextViewTableViewCellItem.h"

#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextViewTableViewCell.h"

std::string QVAccountEditTextViewTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountEditTextViewTableViewCell";
}

double QVAccountEditTextViewTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVAccountEditTextViewTableViewCell>(*this, tableView) +
           additionalBottomGap;
}

std::shared_ptr<platform::TableViewCell>
QVAccountEditTextViewTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountEditTextViewTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountEditTextViewTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountEditTextViewTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVAccountEditBaseTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVAccountEditTextViewTableViewCell>(cell);
    if (!row) return;
    row->setMaximumCharacters(maximumCharacters);
    // Shows what the host last put in `value`, replacing whatever the cell held.
    row->textView()->setText(value);
    row->setDelegate(weakSelf<QVAccountEditTextViewTableViewCellItem>());
}

void QVAccountEditTextViewTableViewCellItem::accountEditTextViewTableViewCellDidChangeValueTo(
    QVAccountEditTextViewTableViewCell&, const std::string& newValue) {
    // If `value` is "Hi" and the user types "Hi all", the block gets "Hi all" while `value` stays
    // "Hi". The host must write the new text back before the cell is configured again, or the old
    // text returns.
    if (valueChangedBlock) valueChangedBlock(newValue);
}
