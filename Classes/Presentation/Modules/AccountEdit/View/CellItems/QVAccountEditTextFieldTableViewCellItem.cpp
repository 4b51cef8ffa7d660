/*
 * Connects a one-line text row with the host in both directions. configureCell pushes the item's
 * text and limits into a cell, and the cell's delegate calls bring edits back. Both text callbacks
 * store the new text before calling the host, so the item is already up to date when the block
 * runs and a reused cell gets the latest text.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"

#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"

std::string QVAccountEditTextFieldTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountEditTextFieldTableViewCell";
}

double QVAccountEditTextFieldTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVAccountEditTextFieldTableViewCell>(*this, tableView) +
           additionalBottomGap;
}

std::shared_ptr<platform::TableViewCell>
QVAccountEditTextFieldTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountEditTextFieldTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountEditTextFieldTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountEditTextFieldTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVAccountEditBaseTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVAccountEditTextFieldTableViewCell>(cell);
    if (!row) return;
    // Every setting is written on each call, defaults included, because a reused cell still
    // carries those of its former row.
    row->setMaximumCharacters(maximumCharacters);
    row->textField()->setText(value);
    // When on, the keyboard's return key stays disabled while the field is empty.
    row->textField()->setEnablesReturnKeyAutomatically(requiresValue);
    row->textField()->setUserInteractionEnabled(canEdit);
    row->setDelegate(weakSelf<QVAccountEditTextFieldTableViewCellItem>());
}

void QVAccountEditTextFieldTableViewCellItem::accountEditTextFieldTableViewCellDidChangeValueTo(
    QVAccountEditTextFieldTableViewCell&, const std::string& newValue) {
    value = newValue;
    // The block gets a reference to the stored member, not to the cell's text: if it assigns
    // `value` on this item, its own argument changes too.
    if (valueChangedBlock) valueChangedBlock(value);
}

void QVAccountEditTextFieldTableViewCellItem::
    accountEditTextFieldTableViewCellDidTriggerReturnKeyWithValue(
        QVAccountEditTextFieldTableViewCell&, const std::string& newValue) {
    value = newValue;
    // Return stores the text as well but does not call valueChangedBlock, so a host that needs the
    // final text on return has to set this block.
    if (returnKeyPressedBlock) returnKeyPressedBlock(value);
}

void QVAccountEditTextFieldTableViewCellItem::accountEditTextFieldTableViewCellDidBeginEditing(
    QVAccountEditTextFieldTableViewCell&) {
    if (didBeginEditingBlock) didBeginEditingBlock();
}

void QVAccountEditTextFieldTableViewCellItem::accountEditTextFieldTableViewCellDidEndEditing(
    QVAccountEditTextFieldTableViewCell&) {
    if (didEndEditingBlock) didEndEditingBlock();
}
