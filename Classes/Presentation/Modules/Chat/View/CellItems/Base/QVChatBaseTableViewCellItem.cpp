/*
 * Turns one chat message into a table row: a cell class is registered and dequeued under one
 * identifier, the height is measured and remembered, and a reused cell is filled from the message.
 * The row makes itself the delegate of both the cell and its content view, so requests from either
 * come back here and leave through the two blocks. Registration has to come before the first
 * dequeue. The message may be missing; the cell then gets an empty name, an empty date and no
 * status.
 */
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessageSender.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCellSizing.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

namespace {

// Only an outbound message has a delivery status to show. An outbound status outside the three
// named here keeps the one the cell already has, which is why `current` is passed in.
int32_t cellStatusForMessage(const QVChatMessage& message, int32_t current) {
    if (message.messageType != QVChatMessageTypeOutbound) return QVChatMessageCellStatusNone;
    switch (message.messageStatus) {
    case QVChatMessageStatusSending:
        return QVChatMessageCellStatusSending;
    case QVChatMessageStatusSent:
        return QVChatMessageCellStatusSent;
    case QVChatMessageStatusError:
        return QVChatMessageCellStatusError;
    default:
        return current;
    }
}

} // namespace

std::string QVChatBaseTableViewCellItem::cellReuseIdentifier() const {
    return KVBClassName(typeid(QVChatBaseTableViewCell));
}

// Measures with the sizing of the base cell class. QVChatCellItemWithCell overrides this together
// with the identifier and the registration, so that the class measured is the class shown.
double QVChatBaseTableViewCellItem::cellHeightForWidth(double width) const {
    return QVChatBaseTableViewCellSizing<QVChatBaseTableViewCell>::
        cellHeightWithContentShowingDateShowingSenderConstrainedToWidth(
            messageText(), shouldShowStatus, shouldShowSender, width);
}

std::string QVChatBaseTableViewCellItem::messageText() const {
    return object && object->text ? *object->text : std::string();
}

double QVChatBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    const double width = tableView.bounds().size.width;
    const std::string text = messageText();
    // One measurement is kept, and it holds only while the width, both flags and the text all
    // match: going from width 320 to 480 measures again, and so does going back. The text is
    // compared because `object` is public and can be replaced or edited under the same row.
    // Anything new that affects the height has to join this test and MeasuredHeight.
    if (measuredHeight_ && measuredHeight_->width == width &&
        measuredHeight_->showingDate == shouldShowStatus &&
        measuredHeight_->showingSender == shouldShowSender && measuredHeight_->text == text)
        return measuredHeight_->height;
    const double height = cellHeightForWidth(width);
    measuredHeight_ = MeasuredHeight{width, shouldShowStatus, shouldShowSender, text, height};
    return height;
}

std::shared_ptr<platform::TableViewCell>
QVChatBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

// The identifier is virtual but the class here is fixed: a subclass that overrides only the
// identifier would register the base cell under its own name.
void QVChatBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVChatBaseTableViewCell>(cellReuseIdentifier());
}

void QVChatBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& tableCell) {
    auto cell = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(tableCell);
    if (!cell) return;
    // The row must be owned by a shared_ptr, or shared_from_this() throws std::bad_weak_ptr.
    auto self = shared_from_this();
    if (cell->messageContentView())
        cell->messageContentView()->delegate =
            std::static_pointer_cast<QVChatBaseContentViewDelegate>(self);
    // The flags are set on every pass, as a reused cell may still carry those of another row.
    cell->setShouldShowSender(shouldShowSender);
    cell->setShouldShowAvatar(shouldShowAvatar);
    cell->setShouldShowStatus(shouldShowStatus);
    cell->setShouldShowBubble(shouldShowBubble);
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& sender = object ? object->sender : nullptr;
    std::optional<platform::URL> avatarURL;
    if (sender && sender->imageURL) avatarURL = *sender->imageURL;
    platform::ImageLoader::shared().setImageWithURL(cell->avatarImageView(), avatarURL);
    cell->profileButton()->titleLabel()->setText(sender ? sender->name.value_or("") : "");
    std::string date;
    if (object && object->date) {
        // Only the time of day is shown; the date style is off.
        platform::DateFormatter formatter;
        formatter.setDateStyle(platform::DateFormatterStyle::None);
        formatter.setTimeStyle(platform::DateFormatterStyle::Short);
        date = formatter.stringFromDate(*object->date);
    }
    cell->setDate(date);
    cell->setStatus(object ? cellStatusForMessage(*object, cell->status())
                           : QVChatMessageCellStatusNone);
    cell->setIsUnread(false);
    cell->setDelegate(std::static_pointer_cast<QVChatBaseTableViewCellDelegate>(self));
}

// The blocks may drop this row: they run on copies.
void QVChatBaseTableViewCellItem::chatContentViewDidRequestContent(QVChatBaseContentView&) {
    if (!didRequestContentBlock) return;
    const auto block = didRequestContentBlock;
    // The argument is a second owner of the message, so it outlives the call even if the block
    // clears `object`.
    block(std::shared_ptr<QVChatMessage>(object));
}

void QVChatBaseTableViewCellItem::chatTableViewCellDidRequestProfile(QVChatBaseTableViewCell&) {
    if (!didRequestProfileBlock) return;
    const auto block = didRequestProfileBlock;
    block(std::shared_ptr<QVChatMessage>(object));
}
