/*
 * Lays out and updates a message row: a bubble drawn in a shape layer, a strip under it with the
 * date and delivery mark, and an optional avatar and sender name. The setters here update stored
 * state and views; layoutSubviews then measures the content view and places the rest around it.
 * Taps reach the weakly held delegate once setDelegate has been called. Row heights come from the
 * same insets and paddings as the layout, so the two must change together.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCellDelegate.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <algorithm>

namespace {

constexpr double kCornerRadius = 2;
constexpr double kAvatarSize = 24;
constexpr double kAvatarLeft = 8;
constexpr double kAvatarMaskOutset = 2;
constexpr double kLoaderSize = 12;
constexpr double kLeftDateMinimumX = 16;
constexpr platform::Point kSenderOrigin{32, 4};

} // namespace

double QVChatBaseTableViewCell::expectedHeightWithContentConstrainedToWidth(const std::string&,
                                                                            double) {
    // 12 + 12 + 48 gives 72; a static method is not virtual, so subclasses declare their own
    // version.
    const platform::EdgeInsets insets = contentInsets();
    return insets.top + insets.bottom + 48;
}

QVChatBaseTableViewCell::QVChatBaseTableViewCell(platform::TableViewCellStyle style,
                                                 std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      bubbleLayer_(std::make_shared<platform::ShapeLayer>()),
      messageStatusContainer_(std::make_shared<platform::View>()),
      avatarImageView_(std::make_shared<platform::ImageView>()),
      profileButton_(QVArrowButton::create()),
      avatarMaskLayer_(std::make_shared<platform::ShapeLayer>()),
      dateLabel_(std::make_shared<platform::Label>()),
      statusImageView_(
          std::make_shared<platform::ImageView>(platform::Image::imageNamed("iconMessageSent"))),
      loaderView_(std::make_shared<KVBLoaderView>()) {
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    bubbleLayer_->setFillColor(ApplicationColors::qv_imagePlaceholderColor());
    contentView()->layer()->addSublayer(bubbleLayer_);

    contentView()->addSubview(messageStatusContainer_);
    dateLabel_->setText("Date");
    dateLabel_->setFont(platform::Font::systemFontOfSize(12));
    dateLabel_->setTextColor(platform::Color::fromWhite(0, 0.5));
    messageStatusContainer_->addSubview(dateLabel_);
    messageStatusContainer_->addSubview(statusImageView_);
    loaderView_->fillColor = platform::Color::blackColor();
    loaderView_->setHidden(true);
    messageStatusContainer_->addSubview(loaderView_);

    avatarImageView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    avatarImageView_->setClipsToBounds(true);
    avatarImageView_->setUserInteractionEnabled(true);
    // The avatar sits in the cell itself, behind the content view, so its frame is in row
    // coordinates and the bubble's tail is drawn over it.
    insertSubviewBelowSubview(avatarImageView_, contentView());
    avatarMaskLayer_->setFillRule(platform::ShapeLayer::FillRule::EvenOdd);
    avatarMaskLayer_->setBackgroundColor(platform::Color::clearColor());
    avatarMaskLayer_->setFillColor(platform::Color::whiteColor());
    avatarMaskLayer_->setActions({{"fillColor", std::nullopt}});
    avatarImageView_->layer()->addSublayer(avatarMaskLayer_);

    profileButton_->setArrowPosition(QVArrowButtonArrowPositionNone);
    addSubview(profileButton_);
    // These calls bring the views into line with the stored defaults. setIsUnread also paints the
    // avatar's corners, so the mask layer must exist by now.
    setShouldShowSender(false);
    setShouldShowAvatar(false);
    setIsUnread(false);
    setStatus(QVChatMessageCellStatusNone);
}

// Registers the tap handlers at the first setDelegate. This cannot move into the constructor,
// because no shared_ptr owns the cell until construction is done. The flag keeps later calls from
// adding a second recognizer.
void QVChatBaseTableViewCell::installTargets() {
    if (targetsInstalled_) return;
    targetsInstalled_ = true;
    auto self = std::static_pointer_cast<QVChatBaseTableViewCell>(sharedView());
    profileButton_->addTarget(
        self, "profileButtonPressed:", &QVChatBaseTableViewCell::profileButtonPressed,
        platform::ControlEvents::TouchUpInside);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(self, "avatarTapped:", &QVChatBaseTableViewCell::avatarTapped);
    avatarImageView_->addGestureRecognizer(tap);
}

void QVChatBaseTableViewCell::setShouldShowStatus(bool show) {
    shouldShowStatus_ = show;
    messageStatusContainer_->setHidden(!show);
    setNeedsLayout();
}

void QVChatBaseTableViewCell::setShouldShowSender(bool show) {
    shouldShowSender_ = show;
    profileButton_->setHidden(!show);
    setNeedsLayout();
}

void QVChatBaseTableViewCell::setShouldShowAvatar(bool show) {
    shouldShowAvatar_ = show;
    avatarImageView_->setHidden(!show);
    setNeedsLayout();
}

void QVChatBaseTableViewCell::setIsUnread(bool unread) {
    isUnread_ = unread;
    setBackgroundColor(unread ? ApplicationColors::qv_duckEggBlueColor()
                              : platform::Color::whiteColor());
}

// Keeps the avatar's corners in the row's colour; otherwise a square in the old colour would show
// around the picture.
void QVChatBaseTableViewCell::setBackgroundColor(std::optional<platform::Color> color) {
    QVBaseTableViewCell::setBackgroundColor(color);
    avatarMaskLayer_->setFillColor(color);
}

void QVChatBaseTableViewCell::setStatus(int32_t status) {
    status_ = status;
    switch (status) {
    case QVChatMessageCellStatusSent:
        statusImageView_->setImage(platform::Image::imageNamed("iconMessageSent"));
        statusImageView_->setHidden(false);
        break;
    case QVChatMessageCellStatusError:
        statusImageView_->setImage(platform::Image::imageNamed("iconMessageSentError"));
        statusImageView_->setHidden(false);
        break;
    default:
        statusImageView_->setHidden(true);
        break;
    }
    updateContentInteraction();
    // The spinner turns only while the message is on its way.
    const bool sending = status == QVChatMessageCellStatusSending;
    loaderView_->setHidden(!sending);
    if (sending)
        loaderView_->startAnimating();
    else
        loaderView_->stopAnimating();
    setNeedsLayout();
}

void QVChatBaseTableViewCell::setContentAlignment(int32_t alignment) {
    contentAlignment_ = alignment;
    setNeedsLayout();
}

void QVChatBaseTableViewCell::setContentPadding(double padding) {
    contentPadding_ = padding;
    setNeedsLayout();
}

std::string QVChatBaseTableViewCell::date() const {
    return dateLabel_->text();
}

void QVChatBaseTableViewCell::setDate(const std::string& date) {
    dateLabel_->setText(date);
    setNeedsLayout();
}

// Swaps the content view; null just takes the old one away. A view put into a row already marked
// as failed must also let touches through, hence the interaction update.
void QVChatBaseTableViewCell::setMessageContentView(std::shared_ptr<QVChatBaseContentView> view) {
    if (messageContentView_) messageContentView_->removeFromSuperview();
    messageContentView_ = std::move(view);
    if (messageContentView_) contentView()->addSubview(messageContentView_);
    updateContentInteraction();
    setNeedsLayout();
}

// A failed message's text or card is where the member taps to send it again: the touch goes to
// the row, not to the text's links or the card.
void QVChatBaseTableViewCell::updateContentInteraction() {
    // The constructor gets here through setStatus before a subclass has installed a view.
    if (messageContentView_)
        messageContentView_->setUserInteractionEnabled(status_ != QVChatMessageCellStatusError);
}

// A later call only swaps the pointer, as the handlers read delegate_ at the time of the tap.
void QVChatBaseTableViewCell::setDelegate(std::weak_ptr<QVChatBaseTableViewCellDelegate> delegate) {
    installTargets();
    delegate_ = std::move(delegate);
}

// The width includes a strip of a = 7 points for the tail: with w = 139 the body spans 7 to 139 on
// the left side and 0 to 132 on the right. Without a bubble the strip stays empty, so the content
// keeps its place.
void QVChatBaseTableViewCell::layoutBubblePath(double w, double h) {
    const double a = arrowPadding();
    const double r = kCornerRadius;
    platform::BezierPath path;
    if (!shouldShowBubble_) {
        const double x = contentAlignment_ == QVChatContentAlignmentLeft ? a : 0;
        path = platform::BezierPath::pathWithRoundedRect({x, 0, w - a, h}, r);
    } else if (contentAlignment_ == QVChatContentAlignmentLeft) {
        path.moveToPoint({a, h - a});
        // With h = 44 the tail leaves the body at (7, 37) and bends towards (5.25, 42.25) on its
        // way to the tip at (0, 44).
        path.addQuadCurveToPoint({0, h}, {3 * a / 4, h - a / 4});
        path.addLineToPoint({w - r, h});
        path.addQuadCurveToPoint({w, h - r}, {w, h});
        path.addLineToPoint({w, r});
        path.addQuadCurveToPoint({w - r, 0}, {w, 0});
        path.addLineToPoint({a + r, 0});
        path.addQuadCurveToPoint({a, r}, {a, 0});
        path.addLineToPoint({a, h - a});
        path.closePath();
    } else {
        path.moveToPoint({w - a, h - a});
        path.addQuadCurveToPoint({w, h}, {w - 3 * a / 4, h - a / 4});
        path.addLineToPoint({r, h});
        path.addQuadCurveToPoint({0, h - r}, {0, h});
        path.addLineToPoint({0, r});
        path.addQuadCurveToPoint({r, 0}, {0, 0});
        path.addLineToPoint({w - (a + r), 0});
        path.addQuadCurveToPoint({w - a, r}, {w - a, 0});
        path.addLineToPoint({w - a, h - a});
        path.closePath();
    }
    bubbleLayer_->setPath(path);
}

// Measures the content first, since the other positions follow from it. Content 100 wide with
// 16-point side insets makes a bubble of 100 + 16 + 16 + 7 = 139. In a 320-point row it starts at
// x 10 on the left, 27 with an avatar or sender, and 171 on the right.
void QVChatBaseTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::Size cell = bounds().size;
    const platform::EdgeInsets insets = classContentInsets();
    const double a = arrowPadding();
    // 8 points above the bubble, or 24 with a sender. A 44-point body with a date gets a row of
    // 76, of which 8 + 44 + 16 are used here and 8 stay free below.
    const double topOffset = (shouldShowSender_ ? senderContainerHeight() : 0) + padding() / 2;
    const platform::Size content =
        messageContentView_
            ? messageContentView_->sizeThatFits({cell.width - kBubbleWidthMargin, 0})
            : platform::Size{};
    const double bubbleWidth = content.width + insets.left + insets.right + a;
    contentView()->setBounds({0, 0, bubbleWidth, cell.height - topOffset});

    platform::Rect contentFrame{insets.left, insets.top, content.width, content.height};
    double x = 0;
    double minDateX = 0;
    const platform::Rect bubble{0, 0, bubbleWidth, content.height + insets.top + insets.bottom};
    if (contentAlignment_ == QVChatContentAlignmentLeft) {
        // The sender flag alone also shifts the bubble, so rows with a name but no avatar line up
        // with those that have one.
        x = contentPadding_ + (shouldShowAvatar_ || shouldShowSender_ ? avatarPadding_ : 0);
        minDateX = kLeftDateMinimumX;
        bubbleLayer_->setFrame(bubble);
        layoutBubblePath(bubble.size.width, bubble.size.height);
        // The tail's strip is on the left here, so the content moves past it; on the right side
        // the body already starts at 0.
        contentFrame.origin.x += a;
        messageStatusContainer_->setFrame({0, bubble.maxY(), bubbleWidth, statusContainerHeight()});
    } else if (contentAlignment_ == QVChatContentAlignmentRight) {
        x = cell.width - bubbleWidth - contentPadding_;
        // Lets a date wider than its bubble run out to the left: a 45-point bubble and a 60-point
        // label give max(-45, -15) = -15. On the left side the minimum of 16 sends it out to the
        // right.
        minDateX = -bubbleWidth;
        bubbleLayer_->setFrame(bubble);
        layoutBubblePath(bubble.size.width, bubble.size.height);
        // Moved left by the tail's width, so that the date ends at the body's edge, not at the
        // tip.
        messageStatusContainer_->setFrame(
            {-a, bubble.maxY(), bubbleWidth, statusContainerHeight()});
    }
    contentView()->setFrame({x, topOffset, bubbleWidth, cell.height - topOffset});

    dateLabel_->sizeToFit();
    const platform::Size label = dateLabel_->bounds().size;
    const double stripWidth = messageStatusContainer_->bounds().size.width;
    dateLabel_->setFrame(
        {std::max(minDateX, stripWidth - label.width), 2, label.width, label.height});
    statusImageView_->sizeToFit();
    const platform::Rect date = dateLabel_->frame();
    // The mark's right edge stays 4 points left of the date. The spinner takes the same centre, so
    // it appears in the mark's place.
    statusImageView_->setCenter(
        {date.origin.x - statusImageView_->bounds().size.width / 2 - 4, date.midY() + 0.5});
    loaderView_->setBounds({0, 0, kLoaderSize, kLoaderSize});
    loaderView_->setCenter(statusImageView_->center());

    if (shouldShowAvatar_) layoutAvatar(topOffset);
    if (shouldShowSender_) {
        // The name may run past a short bubble, up to the row's edge.
        const platform::Size name =
            profileButton_->sizeThatFits({cell.width - kSenderOrigin.x - contentPadding_, 0});
        profileButton_->setFrame({kSenderOrigin.x, kSenderOrigin.y, name.width, name.height});
    }
    if (messageContentView_) messageContentView_->setFrame(contentFrame);
}

// Stands the avatar on the bubble's bottom edge, read from the strip's frame, which must be set
// before: with topOffset 8 and a 44-point bubble, y is 8 + 44 - 24 = 28.
void QVChatBaseTableViewCell::layoutAvatar(double topOffset) {
    avatarImageView_->setFrame({kAvatarLeft,
                                topOffset + messageStatusContainer_->frame().origin.y - kAvatarSize,
                                kAvatarSize, kAvatarSize});
    // The overlay is 28 by 28 from (-2, -2); its 24-point hole at (2, 2) falls exactly on the
    // avatar, and clipping cuts off the rim outside.
    const platform::Rect mask =
        avatarImageView_->bounds().insetBy(-kAvatarMaskOutset, -kAvatarMaskOutset);
    avatarMaskLayer_->setFrame(mask);
    const platform::Rect maskBounds{0, 0, mask.size.width, mask.size.height};
    platform::BezierPath path = platform::BezierPath::pathWithRect(maskBounds);
    path.appendPath(platform::BezierPath::pathWithOvalInRect(
        maskBounds.insetBy(kAvatarMaskOutset, kAvatarMaskOutset)));
    path.setUsesEvenOddFillRule(true);
    avatarMaskLayer_->setPath(path);
}

// The name and the avatar send the same request. Locking holds the delegate for the call, and a
// tap after it is gone does nothing.
void QVChatBaseTableViewCell::profileButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto target = delegate_.lock()) target->chatTableViewCellDidRequestProfile(*this);
}

void QVChatBaseTableViewCell::avatarTapped(const std::shared_ptr<platform::GestureRecognizer>&) {
    if (auto target = delegate_.lock()) target->chatTableViewCellDidRequestProfile(*this);
}
