#pragma once

#include <memory>

class QVChatMessage;

// What the tab bar view and its chat banners report.
class QVTabBarViewOutput {
public:
    virtual ~QVTabBarViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerViewDidAppearInitiallyEvent() = 0;
    virtual void didRequestDebugOptions() = 0;
    // The new-messages popover started to hide.
    virtual void didHideNewMessagesBanner() = 0;
    virtual void didTriggerPushNotificationsPermissionsEvent() = 0;
    virtual void
    didTapNotificationViewWithMessage(const std::shared_ptr<QVChatMessage>& message) = 0;
};
