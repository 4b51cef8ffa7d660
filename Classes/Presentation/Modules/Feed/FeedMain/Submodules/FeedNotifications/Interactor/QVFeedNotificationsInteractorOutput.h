/*
 * Receives the results of the strip's server calls, with a success and a failure callback for
 * marking, deleting and performing an action. Each hands back the notification of the request, so
 * overlapping calls can be told apart.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <memory>
#include <optional>
#include <string>

class QVNotification;
class QVNotificationAction;

class QVFeedNotificationsInteractorOutput {
public:
    virtual ~QVFeedNotificationsInteractorOutput() = default;

    virtual void
    didMarkFeedNotificationAsRead(const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void
    didFailToMarkFeedNotificationAsReadError(const std::shared_ptr<QVNotification>& notification,
                                             const QVError& error) = 0;
    virtual void didDeleteFeedNotification(const std::shared_ptr<QVNotification>& notification) = 0;
    virtual void
    didFailToDeleteFeedNotificationError(const std::shared_ptr<QVNotification>& notification,
                                         const QVError& error) = 0;
    /* The message is the server's and may be absent. */
    virtual void didCompleteNotificationActionFromNotificationMessage(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification,
        const std::optional<std::string>& message) = 0;
    /* Refused actions arrive here too, before the request method has returned, and the action may
       then be null. */
    virtual void didFailNotificationActionFromNotificationWithErrorMessage(
        const std::shared_ptr<QVNotificationAction>& action,
        const std::shared_ptr<QVNotification>& notification, const QVError& error,
        const std::optional<std::string>& message) = 0;
};
