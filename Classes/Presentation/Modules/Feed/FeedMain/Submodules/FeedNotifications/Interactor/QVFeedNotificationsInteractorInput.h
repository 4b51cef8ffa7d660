#pragma once

#include <memory>

class QVNotification;
class QVNotificationAction;

class QVFeedNotificationsInteractorInput {
public:
    virtual ~QVFeedNotificationsInteractorInput() = default;

    virtual void
    markFeedNotificationAsRead(const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void deleteFeedNotification(const std::shared_ptr<QVNotification>& notification) = 0;
    // Posts to the action's API address; only an https address of the API's own origin is
    // called, anything else fails at once.
    virtual void performAPIRequestWithActionFromNotification(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification) = 0;
};
