/*
 * Fills a row that shows a value and reports a tap on it, leaving the choice itself to the host.
 * The height is measured from the cell class, so it follows the content instead of a constant. A
 * tap travels from the cell to this item as delegate, and from there to the host's block.
 */
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditSelectTableViewCellItem.h"

#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Platform/UI/Label.h"

std::string QVAccountEditSelectTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountEditSelectTableViewCell";
}

double QVAccountEditSelectTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVAccountEditSelectTableViewCell>(*this, tableView) +
           additionalBottomGap;
}

std::shared_ptr<platform::TableViewCell>
QVAccountEditSelectTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountEditSelectTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountEditSelectTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountEditSelectTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVAccountEditBaseTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVAccountEditSelectTableViewCell>(cell);
    if (!row) return;
    // Two labels are involved: the base call has set the row's own title, while the select view's
    // title label shows the chosen value.
    row->selectView()->titleLabel()->setText(value);
    // Set on both outcomes, because a reused cell keeps the state of the row it showed before.
    row->selectView()->setEnabled(editable);
    row->setDelegate(weakSelf<QVAccountEditSelectTableViewCellItem>());
    row->setNeedsLayout();
    row->selectView()->setNeedsLayout();
}

void QVAccountEditSelectTableViewCellItem::accountEditSelectTableViewCellDidTriggerSelect(
    QVAccountEditSelectTableViewCell&) {
    // The block is optional, and calling an empty std::function would throw.
    if (didTriggerSelectBlock) didTriggerSelectBlock();
}
