/*
 * Takes each banner through slide-in, waiting and slide-out. displayNotificationForMessageOnline()
 * builds and lists it, the end of the slide-in arms its timer, and the timer, the close button and
 * a tap all lead to hideNotificationView(). A banner leaves the list when its slide-out starts but
 * is counted in viewsOnScreen_ until that ends, and the window goes when the count reaches zero.
 * The manager must be owned by a shared_ptr, since it hands itself out through shared_from_this().
 */
#include "Classes/Presentation/Modules/TabBar/View/QVNotificationsDisplayManager.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/Modules/TabBar/View/QVChatNotificationView.h"
#include "Classes/Presentation/Modules/TabBar/View/QVController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewOutput.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Window.h"

#include <algorithm>

namespace {

// A banner 56 high goes to -(56 + 8) = -64, so its bottom edge ends 8 points above the window's
// top. The height comes from the frame, which must therefore be set first.
double hiddenTop(const platform::View& view) {
    return -(view.frame().size.height + 2 * QVNotificationsDisplayManager::kMargin);
}

} // namespace

platform::Rect QVNotificationsDisplayManager::notificationViewFrame() {
    const double width = platform::Screen::mainScreen()->bounds().size.width;
    return {kMargin, kMargin, width - 2 * kMargin, kHeight};
}

void QVNotificationsDisplayManager::displayNotificationForMessageOnline(
    const std::shared_ptr<QVChatMessage>& message, bool online) {
    auto banner = std::make_shared<QVChatNotificationView>(message, online);
    banner->closeButton()->addTarget(shared_from_this(), "closeButtonPressed:",
                                     &QVNotificationsDisplayManager::closeButtonPressed,
                                     platform::ControlEvents::TouchUpInside);
    showNotificationView(banner);
}

// One window for every banner on screen: replacing it would take the earlier banners off the
// screen while they are still listed as shown.
void QVNotificationsDisplayManager::showWindow() {
    if (displayWindow_) return;
    const auto frame = notificationViewFrame();
    displayWindow_ = std::make_shared<platform::Window>(
        platform::Rect{0, 0, frame.size.width, frame.size.height});
    displayWindow_->setWindowLevel(platform::Window::kLevelAlert - 1);
    displayWindow_->setRootViewController(std::make_shared<QVController>());
    displayWindow_->makeKeyAndVisible();
}

void QVNotificationsDisplayManager::hideWindow() {
    if (auto window = std::exchange(displayWindow_, nullptr)) window->setHidden(true);
}

void QVNotificationsDisplayManager::showNotificationView(
    const std::shared_ptr<QVChatNotificationView>& view) {
    showWindow();
    displayWindow_->addSubview(view);
    view->setFrame(notificationViewFrame());
    Frame::setTop(*view, hiddenTop(*view));
    view->setUserInteractionEnabled(false);
    displayedNotificationViews_.push_back(view);
    ++viewsOnScreen_;
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    tap->addTarget(shared_from_this(), "notificationViewTapped:",
                   &QVNotificationsDisplayManager::notificationViewTapped);
    view->addGestureRecognizer(tap);
    // The animation holds the banner but refers to the manager weakly, so a banner in motion does
    // not keep the manager alive.
    std::weak_ptr<QVNotificationsDisplayManager> weak = shared_from_this();
    platform::View::animate(
        kAnimationDuration, [view] { Frame::setTop(*view, kMargin); },
        [weak, view](bool) {
            auto self = weak.lock();
            if (!self) return;
            const auto& listed = self->displayedNotificationViews_;
            // A banner can be hidden while still sliding in, as when a tap on another one hides
            // them all; arming a timer then would leave an entry for a banner on its way out.
            if (std::find(listed.begin(), listed.end(), view) == listed.end()) return;
            view->setUserInteractionEnabled(true);
            self->timers_[view.get()] = platform::Timer::scheduledTimer(
                kDisplayDuration, false, [weak, banner = std::weak_ptr(view)](platform::Timer&) {
                    auto manager = weak.lock();
                    auto shown = banner.lock();
                    if (manager && shown) manager->timerFiredForView(shown);
                });
        });
}

// Each banner's timer hides that banner only, so closing one early cannot cut a later one short.
void QVNotificationsDisplayManager::timerFiredForView(
    const std::shared_ptr<QVChatNotificationView>& view) {
    // With the entry dropped first, hideNotificationView() finds no timer to invalidate for the
    // one that has just fired.
    timers_.erase(view.get());
    const auto& listed = displayedNotificationViews_;
    if (std::find(listed.begin(), listed.end(), view) != listed.end()) hideNotificationView(view);
}

void QVNotificationsDisplayManager::hideNotificationView(
    const std::shared_ptr<QVChatNotificationView>& view) {
    auto listed =
        std::find(displayedNotificationViews_.begin(), displayedNotificationViews_.end(), view);
    // A banner no longer listed is already sliding out; returning here keeps viewsOnScreen_ from
    // being lowered twice for it.
    if (listed == displayedNotificationViews_.end()) return;
    view->setUserInteractionEnabled(false);
    displayedNotificationViews_.erase(listed);
    // The map is keyed by raw pointer, so the entry goes together with the listing; extract()
    // yields an empty handle when the timer was not yet armed or has already fired.
    if (auto timer = timers_.extract(view.get())) timer.mapped()->invalidate();
    std::weak_ptr<QVNotificationsDisplayManager> weak = shared_from_this();
    platform::View::animate(
        kAnimationDuration, [view] { Frame::setTop(*view, hiddenTop(*view)); },
        [weak, view](bool) {
            view->removeFromSuperview();
            auto self = weak.lock();
            if (!self) return;
            // If one banner slides out while another has arrived, the count goes from 2 to 1 here
            // and the window stays for the newcomer.
            if (--self->viewsOnScreen_ == 0) self->hideWindow();
        });
}

void QVNotificationsDisplayManager::closeButtonPressed(
    const std::shared_ptr<platform::Control>& sender) {
    // The close button is a direct subview of the banner; moved into the banner's container, it
    // would make this cast give null and the press do nothing.
    auto banner = std::dynamic_pointer_cast<QVChatNotificationView>(sender->superview());
    if (banner) hideNotificationView(banner);
}

void QVNotificationsDisplayManager::notificationViewTapped(
    const std::shared_ptr<platform::GestureRecognizer>& recognizer) {
    auto banner = std::dynamic_pointer_cast<QVChatNotificationView>(recognizer->view());
    if (!banner) return;
    if (output) output->didTapNotificationViewWithMessage(banner->message());
    // Copied because hideNotificationView() erases from the member list, which would invalidate
    // the iterators of a loop over it.
    const auto listed = displayedNotificationViews_;
    for (const auto& view : listed)
        hideNotificationView(view);
}
