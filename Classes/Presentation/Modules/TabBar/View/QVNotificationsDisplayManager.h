#pragma once

#include "Platform/UI/Rect.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {
class Control;
class GestureRecognizer;
class Timer;
class Window;
} // namespace platform

class QVChatMessage;
class QVChatNotificationView;
class QVTabBarViewOutput;

// Shows chat message banners in a window of their own, just below alerts: each slides in, stays
// five seconds on its own timer and slides out; a tap reports its message and hides them all.
// The window lives while any banner is listed or still sliding out. Main thread only.
class QVNotificationsDisplayManager final
    : public std::enable_shared_from_this<QVNotificationsDisplayManager> {
public:
    static constexpr double kDisplayDuration = 5.0;
    static constexpr double kAnimationDuration = 0.3;
    static constexpr double kMargin = 4;
    static constexpr double kHeight = 56;

    std::shared_ptr<QVTabBarViewOutput> output;

    void displayNotificationForMessageOnline(const std::shared_ptr<QVChatMessage>& message,
                                             bool online);

    const std::shared_ptr<platform::Window>& displayWindow() const { return displayWindow_; }
    // Oldest first.
    const std::vector<std::shared_ptr<QVChatNotificationView>>& displayedNotificationViews() const {
        return displayedNotificationViews_;
    }

    static platform::Rect notificationViewFrame();
    void closeButtonPressed(const std::shared_ptr<platform::Control>& sender);
    void notificationViewTapped(const std::shared_ptr<platform::GestureRecognizer>& recognizer);

private:
    void showWindow();
    void hideWindow();
    void showNotificationView(const std::shared_ptr<QVChatNotificationView>& view);
    void hideNotificationView(const std::shared_ptr<QVChatNotificationView>& view);
    void timerFiredForView(const std::shared_ptr<QVChatNotificationView>& view);

    std::shared_ptr<platform::Window> displayWindow_;
    std::vector<std::shared_ptr<QVChatNotificationView>> displayedNotificationViews_;
    // Banners on screen, listed or sliding out; the window goes with the last of them.
    size_t viewsOnScreen_ = 0;
    std::map<const QVChatNotificationView*, std::shared_ptr<platform::Timer>> timers_;
};
