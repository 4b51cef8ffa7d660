/*
 * Abstract receiver of the feed screen's lifecycle steps, scroll and refresh gestures and button
 * presses. The calls carry no arguments and return nothing, so an implementation has to get
 * whatever else it needs from its own state.
 */
#pragma once

// The feed screen's events.
class QVFeedMainViewOutput {
public:
    virtual ~QVFeedMainViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerInitialViewDidAppearEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    virtual void didTriggerNotificationsFetchEvent() = 0;
    virtual void didTriggerRegisterForFeedNotificationsEvent() = 0;
    virtual void didPressUpdateAvailablePopup() = 0;
    virtual void retryButtonPressed() = 0;
    virtual void didTriggerSearchButton() = 0;
    virtual void didTriggerSwipeUpEvent() = 0;
    virtual void didTriggerSwipeDownEvent() = 0;
};
