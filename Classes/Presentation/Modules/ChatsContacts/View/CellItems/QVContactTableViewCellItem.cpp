/*
 * Fills a contact's row with a name, a picture and, for a contact without a profile, an invite
 * button. Presses travel from the button through a weak reference to the item, and from there to
 * the block installed by whoever made the item. The item must be owned by a shared_ptr when
 * configureCell runs, or that weak reference is empty and presses are dropped.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVContactTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Contacts/QVServerContact.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVServerContactTableViewCell.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

const char* QVContactTableViewCellItem::cellReuseIdentifier() {
    return "QVServerContactTableViewCell";
}

double QVContactTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVContactTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVContactTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVServerContactTableViewCell>(
        cellReuseIdentifier());
}

void QVContactTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVServerContactTableViewCell>(cell);
    // A null cell or one of another type is left alone.
    if (!row) return;
    row->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    row->textLabel()->setText(object ? object->displayName.value_or("") : "");
    // A non-empty profileID hides the button; a missing one and an empty one are treated alike.
    row->inviteButton()->setHidden(object && !object->profileID.value_or("").empty());
    // A reused cell still carries the target of its previous item. Without this removal, one press
    // would also invite the earlier contact.
    row->inviteButton()->removeTarget(nullptr, {}, platform::ControlEvents::AllEvents);
    std::weak_ptr<QVContactTableViewCellItem> weak = weak_from_this();
    row->inviteButton()->addTarget(
        nullptr, "inviteButtonPressed:",
        [weak](const std::shared_ptr<platform::Control>&) {
            if (auto item = weak.lock()) item->inviteButtonPressed();
        },
        platform::ControlEvents::TouchUpInside);
    // The loader is called even when there is no URL, since the reused image view may still show
    // another contact's picture.
    platform::ImageLoader::shared().setImageWithURL(
        row->imageView(), object ? object->pictureURL.optional() : std::nullopt,
        platform::Image::imageNamed("imgProfilePlaceholder"));
}

void QVContactTableViewCellItem::inviteButtonPressed() {
    if (inviteButtonPressedBlock) inviteButtonPressedBlock();
}
