/*
 * Supplies the counted people header: it composes the title, provides the cell and makes itself
 * the cell's delegate. A press comes back from the cell to this item, which runs
 * itemDidPressArrowButtonBlock.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCellItem.h"

#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleArrowHeaderTableViewCell.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVPeopleArrowHeaderTableViewCellItem::text() const {
    // With the title PARTNER, a count of 1 gives "1 PARTNER" and 3 gives "3 PARTNERS"; 0 takes the
    // singular form too.
    return platform::stringWithFormat("%li %@%@", count, title.value_or(""),
                                      std::string(count < 2 ? "" : "S"));
}

double QVPeopleArrowHeaderTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVPeopleArrowHeaderTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(kCellReuseIdentifier);
}

void QVPeopleArrowHeaderTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVPeopleArrowHeaderTableViewCell>(
        kCellReuseIdentifier);
}

void QVPeopleArrowHeaderTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto header = std::dynamic_pointer_cast<QVPeopleArrowHeaderTableViewCell>(cell);
    if (!header) return;
    header->arrowButton->titleLabel()->setText(text());
    // The item must be owned by a shared_ptr here. A reused cell moves from its earlier item to
    // this one, so presses reach the row now shown.
    header->setDelegate(
        std::static_pointer_cast<QVPeopleArrowHeaderTableViewCellDelegate>(shared_from_this()));
    // The button's width follows its title, so a new text needs a new layout pass.
    header->setNeedsLayout();
}

void QVPeopleArrowHeaderTableViewCellItem::peopleArrowHeaderTableViewCellArrowButtonPressed(
    const std::shared_ptr<QVPeopleArrowHeaderTableViewCell>&) {
    // Calling an empty std::function throws, so a press without a block is ignored.
    if (itemDidPressArrowButtonBlock) itemDidPressArrowButtonBlock();
}
