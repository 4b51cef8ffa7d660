/*
 * Builds the sheet's views once and slides them by layout: show() and hide() flip isShowing_ and
 * force a layout pass inside an animation, and layoutSubviews() then puts the sheet on the screen
 * or under its bottom edge. A tap on the dimmed area and a press on the button run alike, telling
 * the delegate first and then calling hide(). The window made in show() is let go when the
 * slide-out ends.
 */
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopup.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/Buttons/QVButton.h"
#include "Classes/Presentation/Modules/TabBar/View/PushNotificationsPopup/QVPushNotificationsPopupDelegate.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/ControlState.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/Window.h"

namespace {

constexpr platform::AnimationSpring kPushPopupSpring{0.95, 0.5};

} // namespace

QVPushNotificationsPopup::QVPushNotificationsPopup(const platform::Rect& frame)
    : platform::View(frame), cancelAreaView_(std::make_shared<platform::View>()),
      tapGestureRecognizer_(std::make_shared<platform::TapGestureRecognizer>()),
      contentView_(std::make_shared<platform::View>()),
      imageView_(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconPermissionNotification"))),
      label_(std::make_shared<platform::Label>()), button_(QVButton::create()) {
    setBackgroundColor(platform::Color::clearColor());
    // The cancel area goes in first so that the sheet lies above it: taps beside the sheet cancel,
    // while taps on the sheet do not.
    addSubview(cancelAreaView_);
    cancelAreaView_->addGestureRecognizer(tapGestureRecognizer_);
    contentView_->setBackgroundColor(platform::Color::whiteColor());
    addSubview(contentView_);
    contentView_->addSubview(imageView_);
    label_->setTextAlignment(platform::TextAlignment::Center);
    label_->setFont(platform::Font::systemFontOfSize(18));
    label_->setTextColor(platform::Color::blackColor());
    label_->setAlpha(0.5);
    label_->setNumberOfLines(0);
    label_->setText(QVLocalizedString("Enable notifications to get\ninstant alerts about hottest "
                                      "news,\ndeals and career opportunities."));
    contentView_->addSubview(label_);
    button_->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor());
    button_->setTitle(QVLocalizedString("ENABLE NOTIFICATIONS"), platform::ControlState::Normal);
    contentView_->addSubview(button_);
}

void QVPushNotificationsPopup::show() {
    // Targets are attached here and not in the constructor because shared_from_this() works only
    // once a shared_ptr owns the popup.
    auto self = std::static_pointer_cast<QVPushNotificationsPopup>(shared_from_this());
    tapGestureRecognizer_->addTarget(self, "onTap:", &QVPushNotificationsPopup::onTap);
    button_->addTarget(self, "onButtonPressed:", &QVPushNotificationsPopup::onButtonPressed,
                       platform::ControlEvents::TouchUpInside);
    popupWindow_ = std::make_shared<platform::Window>(platform::Screen::mainScreen()->bounds());
    popupWindow_->makeKeyAndVisible();
    popupWindow_->addSubview(self);
    setFrame(popupWindow_->bounds());
    // With isShowing_ still false, this pass parks the sheet just below the screen and so gives
    // the slide its starting position.
    layoutIfNeeded();
    platform::View::animate(kAnimationDuration, [self] {
        self->setBackgroundColor(platform::Color::blackColor().withAlpha(0.4));
    });
    isShowing_ = true;
    platform::View::animate(kAnimationDuration, 0, kPushPopupSpring,
                            platform::AnimationOptions::None, [self] {
                                // Flipping the flag changes no frame by itself: layout is marked
                                // stale and run inside the animation block so that the move to the
                                // new frame is animated.
                                self->setNeedsLayout();
                                self->layoutIfNeeded();
                            });
}

void QVPushNotificationsPopup::hide() {
    auto self = std::static_pointer_cast<QVPushNotificationsPopup>(shared_from_this());
    platform::View::animate(kAnimationDuration,
                            [self] { self->setBackgroundColor(platform::Color::clearColor()); });
    isShowing_ = false;
    platform::View::animate(
        kAnimationDuration, 0, kPushPopupSpring, platform::AnimationOptions::None,
        [self] {
            self->setNeedsLayout();
            self->layoutIfNeeded();
        },
        [self](bool) {
            self->removeFromSuperview();
            // The exchange empties popupWindow_ before the window is hidden, which ends the mutual
            // hold; if hide() ran twice, the second completion finds null and leaves the window
            // alone.
            if (auto window = std::exchange(self->popupWindow_, nullptr)) window->setHidden(true);
        });
}

void QVPushNotificationsPopup::layoutSubviews() {
    platform::View::layoutSubviews();
    const auto size = bounds().size;
    cancelAreaView_->setFrame(bounds());
    imageView_->sizeToFit();
    auto image = imageView_->frame();
    // The picture is centred 80 points below the sheet's top. If it is 100 high it spans 30 to
    // 130, the label starts at 146 and the button spans 242 to 286, so shownHeight is 302.
    imageView_->setFrame({size.width / 2 - image.size.width / 2, 80 - image.size.height / 2,
                          image.size.width, image.size.height});
    const double labelTop = imageView_->frame().origin.y + image.size.height + 16;
    label_->setFrame({16, labelTop, size.width - 32, 70});
    button_->setFrame({16, labelTop + 70 + 26, size.width - 32, 44});
    // The sheet is as tall as its content, whatever the picture's size.
    const double shownHeight = button_->frame().maxY() + kButtonBottomMargin;
    // With that picture on a screen 800 high, the top is at 498 while showing and at 800 when
    // hidden.
    const double top = isShowing_ ? size.height - shownHeight : size.height;
    contentView_->setFrame({0, top, size.width, shownHeight + kHiddenContentHeight});
}

void QVPushNotificationsPopup::onTap(const std::shared_ptr<platform::GestureRecognizer>&) {
    // The delegate is held weakly, so one that is gone is skipped and the popup still closes.
    if (auto listener = delegate.lock()) listener->pushNotificationsPopupDidCancel(*this);
    hide();
}

void QVPushNotificationsPopup::onButtonPressed(const std::shared_ptr<platform::Control>&) {
    if (auto listener = delegate.lock())
        listener->pushNotificationsPopupDidRequestPermissions(*this);
    hide();
}
