/*
 * Turns one notification into a table row: its styled text, height, cell and tap handling. The
 * text is built from an optional linked profile name, an action and an item title, and both the
 * height and the cell use that same text. The item acts as the cell's delegate and passes profile
 * taps on through `itemDidSelectProfile`, after checking the member ID. A missing notification or
 * content gives an empty-looking row instead of a failure.
 */
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotificationContent.h"
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationProfileLink.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsTableViewCell.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RelativeDateFormatter.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/TableView.h"

namespace {

// An unset colour or link is stored as unset in the attributes, so plain pieces can leave both
// out.
platform::AttributedString notificationPiece(const std::string& text, platform::Font font,
                                             std::optional<platform::Color> color = std::nullopt,
                                             std::optional<platform::URL> link = std::nullopt) {
    platform::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    attributes.link = std::move(link);
    return platform::AttributedString(text, attributes);
}

} // namespace

// The link is made only for a member id a profile can have, so a notice cannot point the link
// anywhere else.
platform::AttributedString QVNotificationsBaseTableViewCellItem::attributedStringForCellInTableView(
    platform::TableView& tableView) {
    const platform::Font medium =
        platform::Font::systemFontOfSize(16, platform::FontWeight::Medium);
    const platform::Font regular = platform::Font::systemFontOfSize(16);
    // Stands in when there is no object or content, so the steps below need no null checks of
    // their own.
    QVNotificationContent empty;
    const QVNotificationContent& content = object && object->content ? *object->content : empty;

    platform::AttributedString text;
    const std::string name = content.triggerProfileName.value_or("");
    if (!name.empty()) {
        // Stays unset without a usable member ID; the name is then still shown in the link colour
        // but leads nowhere.
        std::optional<platform::URL> link;
        if (content.triggerProfileUniqueID)
            link =
                QVNotificationProfileLink::linkForProfileUniqueID(*content.triggerProfileUniqueID);
        text.append(
            notificationPiece(name, medium, ApplicationColors::qv_darkSkyBlueColor(), link));
        text.append(notificationPiece(" ", medium));
    }
    // The action title wins, then the general title, then an empty string.
    const std::string action = content.actionTitle.value_or(content.title.value_or(""));
    text.append(notificationPiece(action, regular, platform::Color::blackColor().withAlpha(0.5)));
    // Measured before the item is added, so only the name and action count. If they fit on one
    // line the item starts a new one, as in "Ann liked" above "Sunset"; if they already wrap, the
    // item follows after a space.
    const bool fits = QVNotificationsTableViewCell::willFitOnSingleLineWithWidth(
        text, tableView.bounds().size.width);
    text.append(notificationPiece(fits ? "\n" : " ", medium));
    // The item title is preferred. The summary replaces it only when no profile name is set, so a
    // notice about a member without an item title ends after its action.
    std::string item;
    if (content.itemTitle)
        item = *content.itemTitle;
    else if (!content.triggerProfileName)
        item = content.summary.value_or("");
    text.append(notificationPiece(item, medium, platform::Color::blackColor()));
    return text;
}

// Uses the same text and table width as the cell, so the row's height matches what is drawn; a
// change to the text must go through the shared method.
double QVNotificationsBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return QVNotificationsTableViewCell::expectedHeightForNotificationWithWidth(
        attributedStringForCellInTableView(tableView), tableView.bounds().size.width);
}

// Fills a reused cell completely: image, text, date and background are set each time, even to
// empty values, so nothing from the previous row remains.
std::shared_ptr<platform::TableViewCell>
QVNotificationsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<QVNotificationsTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier()));
    // Null when the table gives no cell of the expected type; `registerCellForTableView` has to
    // register the class under the same identifier first.
    if (!cell) return cell;
    // Set on each reuse so that taps reach the item now shown. The item must be owned by a shared
    // pointer for this.
    cell->delegate =
        std::static_pointer_cast<QVNotificationsTableViewCellDelegate>(shared_from_this());
    cell->setImageURL(object && object->content ? object->content->imageURL.optional()
                                                : std::nullopt);
    cell->setNotification(attributedStringForCellInTableView(tableView));
    const auto clock = platform::Clock::current();
    // Shows the age relative to the current clock, or an empty string without a creation date.
    cell->setDateString(
        object && object->createdDate
            ? platform::RelativeDateFormatter().shortTimeAgo(*object->createdDate, clock->now())
            : "");
    // Read notices are white and others lightly tinted; a missing object counts as unread.
    cell->contentView()->setBackgroundColor(object && object->isRead
                                                ? platform::Color::whiteColor()
                                                : platform::Color::fromRGB(242, 248, 253));
    return cell;
}

void QVNotificationsBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVNotificationsTableViewCell>(
        cellReuseIdentifier());
}

// Only our own profile links name a member; any other link names nobody.
void QVNotificationsBaseTableViewCellItem::notificaitonCellDidRequestURL(
    QVNotificationsTableViewCell&, const platform::URL& url) {
    if (!itemDidSelectProfile) return;
    if (auto uniqueID = QVNotificationProfileLink::profileUniqueIDOfLink(url))
        itemDidSelectProfile(*uniqueID);
}

void QVNotificationsBaseTableViewCellItem::notificationCellDidRequestProfile(
    QVNotificationsTableViewCell&) {
    // A cell can outlast its content, so both levels are checked before the ID is read.
    if (!itemDidSelectProfile || !object || !object->content) return;
    const auto& uniqueID = object->content->triggerProfileUniqueID;
    // Applies the same ID rule as the text links, so both kinds of tap accept the same members.
    if (uniqueID && QVNotificationProfileLink::isProfileUniqueID(*uniqueID))
        itemDidSelectProfile(*uniqueID);
}
