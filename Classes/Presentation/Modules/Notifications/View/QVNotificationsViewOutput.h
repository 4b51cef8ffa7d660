/*
 * Defines the callbacks that carry lifecycle events, loading requests, row actions and swipes away
 * from the notifications screen. None returns a value, so the caller learns of any result only
 * through separate calls back to the view.
 */
#pragma once

#include <memory>
#include <string>

class QVNotification;

// What the notifications screen and its rows report to the presenter.
class QVNotificationsViewOutput {
public:
    virtual ~QVNotificationsViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerViewWillDisappearEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didDeleteNotificationObject(const std::shared_ptr<QVNotification>& object) = 0;
    virtual void didSelectNotificationObject(const std::shared_ptr<QVNotification>& object) = 0;
    // Identifies the profile by its ID string, whereas the two row callbacks above pass the
    // notification itself.
    virtual void didSelectProfileWithUniqueID(const std::string& uniqueID) = 0;
    virtual void didTriggerSwipeUpEvent() = 0;
    virtual void didTriggerSwipeDownEvent() = 0;
};
