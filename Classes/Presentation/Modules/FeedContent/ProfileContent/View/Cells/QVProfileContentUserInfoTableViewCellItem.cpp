/*
 * Feeds a QVUser into the member row and passes its firm taps on. The table needs the cell class
 * registered before it can dequeue one; configureCell then fills the cell and makes this item its
 * delegate. The height is worked out from the user alone, so it must count the same lines the cell
 * will show.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

namespace {

constexpr const char* kReuseIdentifier = "QVProfileContentUserInfoTableViewCellItem";

} // namespace

double QVProfileContentUserInfoTableViewCellItem::heightForTableView(platform::TableView&) {
    // A headline without a firm gives 80 + 20 = 100, both give 120. An absent text counts like an
    // empty one, and a null user leaves the base height.
    double height = kBaseHeight;
    if (user && !user->professionalHeadline.value_or("").empty()) height += kLineHeight;
    if (user && !user->companyName.value_or("").empty()) height += kLineHeight;
    return height;
}

std::shared_ptr<platform::TableViewCell>
QVProfileContentUserInfoTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    // Relies on registerCellForTableView having run on this table with the same identifier.
    return tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier);
}

void QVProfileContentUserInfoTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVProfileContentUserInfoTableViewCell>(
        kReuseIdentifier);
}

void QVProfileContentUserInfoTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVProfileContentUserInfoTableViewCell>(cell);
    if (!row) return;
    // shared_from_this needs the item to be owned by a shared_ptr already.
    row->delegate =
        std::static_pointer_cast<QVProfileContentUserInfoTableViewCellDelegate>(shared_from_this());
    // Only the parts of the name the member has: a missing one leaves no gap or placeholder.
    row->nameLabel()->setText(user ? user->name() : "");
    // Absent values are written as empty text and not skipped, because a reused cell still holds
    // the last member's texts.
    row->jobTitleLabel()->setText(user ? user->professionalHeadline.value_or("") : "");
    row->firmButton()->titleLabel()->setText(user ? user->companyName.value_or("") : "");
    // A firm the member typed in has no page: its name is no link.
    row->firmButton()->setEnabled(user && !user->companyUniqueID.value_or("").empty());
    row->setSeparatorHidden(true);
    // The headline's height and the link's size follow from the texts just set, so the old frames
    // no longer fit.
    row->setNeedsLayout();
}

void QVProfileContentUserInfoTableViewCellItem::profileContentUserInfoTableViewCellDidRequestFirm(
    QVProfileContentUserInfoTableViewCell&) {
    if (itemDidRequestShowFirmBlock) itemDidRequestShowFirmBlock();
}
