/*
 * Turns a chat into the contents of its table row. The table registers and dequeues a cell under
 * one shared identifier, then configureCell fills it from the chat, with helpers deriving the
 * preview, the age, the avatars and the background. The isUserModeEnabled flag switches the whole
 * row between a chat preview and a selectable entry with a check box. Cells are reused, so both
 * modes write the same set of properties, and the background is applied once more just before
 * display.
 */
#include "Classes/Presentation/Modules/ChatsContacts/View/CellItems/QVChatTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatOnlineStatusView.h"
#include "Classes/Presentation/CommonViews/ChatProfilesView/QVChatProfilesView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/RelativeDateFormatter.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <chrono>
#include <cmath>

// Registration and dequeuing both take the identifier from here, which keeps them in step.
const char* QVChatTableViewCellItem::cellReuseIdentifier() {
    return "QVChatTableViewCell";
}

platform::Color QVChatTableViewCellItem::cellColor() const {
    // A chat with 3 unread messages is tinted in the normal list but white in users mode; a row
    // without a chat is white as well.
    if (object && object->unreadMessagesCount > 0 && !isUserModeEnabled)
        return platform::Color::fromRGB(242, 248, 253);
    return platform::Color::whiteColor();
}

// The text "Hi" becomes "You: Hi" from the signed-in member, "X: Hi" in a group from a sender
// named X, and plain "Hi" in a one-to-one chat or when the group sender has no name.
std::string QVChatTableViewCellItem::subtitleText() const {
    if (!object) return "";
    const std::string description = object->chatDescription.value_or("");
    if (!description.empty()) {
        // Without a block or a last sender the message counts as someone else's. A sender without
        // an identifier is still checked, as an empty string.
        const bool own = currentUserBlock && object->lastSender &&
                         currentUserBlock(object->lastSender->uniqueID.value_or(""));
        if (own) return platform::stringWithFormat(QVLocalizedString("You: %@"), description);
        const std::string sender =
            object->lastSender ? object->lastSender->name.value_or("") : std::string();
        if (object->isGroupChat && !sender.empty())
            return platform::leftToRightSentence(
                platform::stringWithFormat("%@: %@", sender, description));
        return description;
    }
    // Reached only when there is no description: a group then shows its displayTime as a date, and
    // other chats get an empty line.
    if (object->isGroupChat && object->displayTime) {
        platform::DateFormatter formatter;
        formatter.setDateFormat("MMM dd yyyy");
        return platform::stringWithFormat("Created at: %@",
                                          formatter.stringFromDate(*object->displayTime));
    }
    return "";
}

std::string QVChatTableViewCellItem::dateText(QVDate now) const {
    if (!object || !object->displayTime) return "";
    // The gap is in seconds and negative for a past time. Taking the absolute value means 45
    // seconds ago and 45 seconds ahead, as when clocks differ, both read "Just now", while exactly
    // 60 goes to the relative formatter.
    const auto gap = std::chrono::duration<double>(*object->displayTime - now).count();
    if (std::fabs(gap) < 60) return QVLocalizedString("Just now");
    return platform::RelativeDateFormatter().shortTimeAgo(*object->displayTime, now);
}

double QVChatTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVChatTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVChatTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatTableViewCell>(cellReuseIdentifier());
}

// Avatars load only through the image loader; the concierge's own picture goes to its chat only.
void QVChatTableViewCellItem::configureAvatar(QVChatTableViewCell& cell) const {
    // The chat is dereferenced without a check here, so callers must make sure that object is set,
    // as configureCell does.
    auto& stack = *cell.profilesView();
    // In users mode even a group chat takes the single-picture path below and shows its online
    // status.
    const bool group = object->isGroupChat && !isUserModeEnabled;
    stack.onlineStatusView()->setHidden(group);
    stack.onlineStatusView()->setOnline(object->isOnline);
    if (group) {
        // A member without a photo keeps his slot, with the placeholder.
        std::vector<std::optional<platform::URL>> urls;
        // A group without a member list yields an empty list of URLs; a null member still adds an
        // entry, so the number of slots matches the number of members.
        for (const auto& member :
             object->members.value_or(std::vector<std::shared_ptr<QVChatMember>>{}))
            urls.push_back(member ? member->imageURL.optional() : std::nullopt);
        stack.setImageURLs(std::move(urls));
        return;
    }
    if (!isUserModeEnabled && object->isConciergeChat()) {
        // If the bundled image cannot be loaded, control falls through to the chat's own picture
        // below.
        if (auto concierge = platform::Image::imageNamed("imgConsiergeAvatar")) {
            stack.setImages({*concierge});
            return;
        }
    }
    // One slot always, with the placeholder when the chat has no photo.
    std::optional<platform::URL> first;
    // Only the first picture is used; a missing or empty list leaves the slot as nullopt.
    if (object->imageURLs && !object->imageURLs->empty()) first = object->imageURLs->front();
    stack.setImageURLs({first});
}

void QVChatTableViewCellItem::configureCell(const std::shared_ptr<platform::TableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<QVChatTableViewCell>(cell);
    // A cell of another type, a null cell or an item without a chat leaves the cell untouched.
    if (!row || !object) return;
    row->titleLabel()->setText(object->displayName.value_or(""));
    configureAvatar(*row);
    if (isUserModeEnabled) {
        // The preview, date and count are cleared rather than skipped, because a reused cell may
        // still hold those of another chat.
        row->checkBoxHidden = false;
        row->subtitleLabel()->setText("");
        row->dateLabel()->setText("");
        row->countView()->setCount(0);
        row->setSeparatorHidden(true);
    } else {
        row->checkBoxHidden = true;
        row->subtitleLabel()->setText(subtitleText());
        // The age is worked out at configuration time, so it does not advance until the row is
        // configured again.
        row->dateLabel()->setText(dateText(platform::Clock::current()->now()));
        row->countView()->setCount(object->unreadMessagesCount);
        row->setSeparatorHidden(false);
    }
    // One colour goes to the avatar mask, the content view and the cell, so that the tint covers
    // the row evenly.
    const platform::Color color = cellColor();
    row->profilesView()->setMaskColor(color);
    row->contentView()->setBackgroundColor(color);
    row->setBackgroundColor(color);
    // A disabled row is dimmed to 0.3 opacity and ignores touches; the else values restore a
    // reused cell.
    row->setUserInteractionEnabled(!isDisabled);
    row->contentView()->setAlpha(isDisabled ? 0.3 : 1.0);
    row->separatorInsets = {0, 0, 0, 0};
    // The cell's layout depends on checkBoxHidden and on the widths of the date and count, all of
    // which may just have changed.
    row->setNeedsLayout();
}

void QVChatTableViewCellItem::willDisplayCellForTableViewAtIndexPath(
    const std::shared_ptr<platform::TableViewCell>& cell, platform::TableView&,
    const platform::IndexPath&) {
    // The colour is computed afresh, so a change in the unread count since configuration shows in
    // the background; the texts stay as configureCell left them.
    const platform::Color color = cellColor();
    cell->contentView()->setBackgroundColor(color);
    cell->setBackgroundColor(color);
}
