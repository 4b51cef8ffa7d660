#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsTableViewCell.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsTableViewCellDelegate.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Touch.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kPhotoLeft = 16;
constexpr double kPhotoTop = 10;
constexpr double kPhotoSize = 40;
constexpr double kDateGap = 4;
constexpr double kDateHeight = 14;

platform::Size notificationTextSize(const platform::AttributedString& text, double width) {
    platform::Label measure;
    measure.setNumberOfLines(0);
    measure.setAttributedText(text);
    return measure.sizeThatFits({width, std::numeric_limits<double>::max()});
}

} // namespace

QVNotificationsTableViewCell::QVNotificationsTableViewCell(platform::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      profileButton(std::make_shared<platform::Button>()),
      photoView(QVFeedImageView::create({0, 0, kPhotoSize, kPhotoSize})),
      label(std::make_shared<platform::Label>()), dateLabel(std::make_shared<platform::Label>()) {
    setSeparatorHidden(false);
    profileButton->setClipsToBounds(true);
    photoView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    profileButton->addSubview(photoView);
    label->setNumberOfLines(0);
    label->setUserInteractionEnabled(true);
    dateLabel->setFont(platform::Font::systemFontOfSize(12));
    dateLabel->setTextColor(platform::Color::blackColor());
    dateLabel->setAlpha(0.5);
    contentView()->addSubview(profileButton);
    contentView()->addSubview(label);
    contentView()->addSubview(dateLabel);
}

double QVNotificationsTableViewCell::expectedHeightForNotificationWithWidth(
    const platform::AttributedString& text, double width) {
    const platform::EdgeInsets insets = textInsets();
    const double textWidth = std::max(0.0, width - insets.left - insets.right);
    return insets.top + notificationTextSize(text, textWidth).height + insets.bottom;
}

bool QVNotificationsTableViewCell::willFitOnSingleLineWithWidth(
    const platform::AttributedString& text, double width) {
    const platform::EdgeInsets insets = textInsets();
    platform::Label measure;
    measure.setNumberOfLines(1);
    measure.setAttributedText(text);
    const double single = measure.sizeThatFits({0, std::numeric_limits<double>::max()}).width;
    return single < width - insets.left - insets.right;
}

void QVNotificationsTableViewCell::installTargets() {
    if (targetsInstalled_) return;
    targetsInstalled_ = true;
    auto self = std::static_pointer_cast<QVNotificationsTableViewCell>(sharedView());
    profileButton->addTarget(
        self, "profileButtonPressed:", &QVNotificationsTableViewCell::profileButtonPressed,
        platform::ControlEvents::TouchUpInside);
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(self, "labelTapped:", &QVNotificationsTableViewCell::labelTapped);
    tap->setDelegate(std::static_pointer_cast<platform::GestureRecognizerDelegate>(self));
    linkTap_ = tap;
    label->addGestureRecognizer(tap);
}

void QVNotificationsTableViewCell::setImageURL(const std::optional<platform::URL>& url) {
    photoView->setImageWithURL(url, platform::Image::imageNamed("imgProfilePlaceholder"));
}

void QVNotificationsTableViewCell::setNotification(const platform::AttributedString& notification) {
    installTargets();
    label->setAttributedText(notification);
    setNeedsLayout();
}

void QVNotificationsTableViewCell::setDateString(const std::string& dateString) {
    dateLabel->setText(dateString);
}

void QVNotificationsTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    profileButton->setFrame({kPhotoLeft, kPhotoTop, kPhotoSize, kPhotoSize});
    profileButton->layer()->setCornerRadius(kPhotoSize / 2);
    photoView->setFrame(profileButton->bounds());
    const platform::EdgeInsets insets = textInsets();
    const platform::Size content = contentView()->bounds().size;
    label->setFrame({insets.left, insets.top,
                     std::max(0.0, content.width - insets.left - insets.right),
                     std::max(0.0, content.height - insets.top - insets.bottom)});
    const platform::Rect text = label->frame();
    dateLabel->setFrame({text.origin.x, text.maxY() + kDateGap, text.size.width, kDateHeight});
}

void QVNotificationsTableViewCell::profileButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto target = delegate.lock()) target->notificationCellDidRequestProfile(*this);
}

bool QVNotificationsTableViewCell::gestureRecognizerShouldReceiveTouch(
    const std::shared_ptr<platform::GestureRecognizer>& gestureRecognizer,
    const std::shared_ptr<platform::Touch>& touch) {
    if (gestureRecognizer != linkTap_.lock())
        return QVBaseTableViewCell::gestureRecognizerShouldReceiveTouch(gestureRecognizer, touch);
    return touch && label->linkAtPoint(touch->locationInView(label)).has_value();
}

void QVNotificationsTableViewCell::labelTapped(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    auto link = label->linkAtPoint(recognizer->locationInView(label));
    if (!link) return;
    if (auto target = delegate.lock()) target->notificaitonCellDidRequestURL(*this, *link);
}
