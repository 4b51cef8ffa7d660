/*
 * Fills the header cell from a user: names, headline, company, pictures and the tap block. Cells
 * are reused, so configureCell writes each of these again, including the empty ones.
 */
#include "Classes/Presentation/Modules/Account/View/QVAccountProfileTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/Modules/Account/View/Cells/QVAccountProfileTableViewCell.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVAccountProfileTableViewCellItem::cellReuseIdentifier() {
    return "QVAccountProfileTableViewCellItem";
}

double QVAccountProfileTableViewCellItem::heightForTableView(platform::TableView&) {
    // Taken from the cell, whose fixed text offsets are made for this height.
    return QVAccountProfileTableViewCell::kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVAccountProfileTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVAccountProfileTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVAccountProfileTableViewCell>(
        cellReuseIdentifier());
}

void QVAccountProfileTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A null cell or one of another class gives null here and is left untouched.
    auto header = std::dynamic_pointer_cast<QVAccountProfileTableViewCell>(cell);
    if (!header) return;
    // Stands in for a missing user, so the same code below clears what a reused cell still shows.
    const QVUser empty;
    const QVUser& member = user ? *user : empty;
    header->nameLabel()->setText(member.firstName.value_or("") + " " +
                                 member.lastName.value_or(""));
    header->jobTitleLabel()->setText(member.professionalHeadline.value_or(""));
    // A company counts as having a page only when its identifier is present and not empty.
    header->setCompanyName(member.companyName.value_or(""),
                           !member.companyUniqueID.value_or("").empty());
    auto& loader = platform::ImageLoader::shared();
    if (member.image) {
        // A download begun for an earlier row could still finish and replace this picture, so it
        // is stopped first.
        loader.cancelCurrentImageLoad(header->avatarImageView());
        header->avatarImageView()->setImage(*member.image);
    } else {
        loader.setImageWithURL(header->avatarImageView(), member.imageURL.optional(),
                               platform::Image::imageNamed("imgProfilePlaceholder"));
    }
    loader.setImageWithURL(header->firmLogoImageView(), member.companyLogoURL.optional());
    header->setSeparatorHidden(true);
    // Replaces the block of the row that used the cell before; an empty one makes the tap do
    // nothing.
    header->firmTapBlock = itemDidRequestShowFirmBlock;
    header->setNeedsLayout();
}
