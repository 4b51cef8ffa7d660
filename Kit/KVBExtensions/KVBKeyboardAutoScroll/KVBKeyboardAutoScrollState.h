#pragma once

#include "Platform/UI/EdgeInsets.h"

#include <memory>

namespace platform {
class NotificationObserver;
class ScrollView;
class View;
struct Notification;
} // namespace platform

// What the keyboard auto-scroll keeps for one scroll view: its switch, the insets and scrolling
// switch saved at the first keyboard show, whether the keyboard is down, the bottom view, and its
// keyboard registrations, which end with it. One exists per scroll view from its first use until
// the scroll view goes. Main thread only.
class KVBKeyboardAutoScrollState {
public:
    static std::shared_ptr<KVBKeyboardAutoScrollState> of(platform::ScrollView& scrollView);
    // For make_shared only.
    explicit KVBKeyboardAutoScrollState(const std::shared_ptr<platform::ScrollView>& scrollView);

    bool autoScrollEnable() const { return autoScrollEnable_; }
    void setAutoScrollEnable(bool enable);
    std::shared_ptr<platform::View> bottomView;

    void keyboardWillShowNotification(const platform::Notification& notification);
    void keyboardWillHideNotification(const platform::Notification& notification);

private:
    std::weak_ptr<platform::ScrollView> scrollView_;
    bool autoScrollEnable_ = false;
    platform::EdgeInsets currentInsets_;
    platform::EdgeInsets currentScrollIndicatorInsets_;
    bool currentlyScrollEnabled_ = false;
    bool keyboardHidden_ = true;
    std::shared_ptr<platform::NotificationObserver> willShowObserver_;
    std::shared_ptr<platform::NotificationObserver> willHideObserver_;
};
