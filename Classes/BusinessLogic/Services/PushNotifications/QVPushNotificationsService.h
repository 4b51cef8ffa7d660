#pragma once

#include "Platform/Foundation/QVError.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

class QVPushNotification;
class QVPushNotificationsListener;

// Push registration with the publish/subscribe push gateway and the delivery of tapped pushes;
// one shared instance. Main thread only.
class QVPushNotificationsService {
public:
    using Handler = std::function<void(std::shared_ptr<QVPushNotification> push)>;

    virtual ~QVPushNotificationsService() = default;

    // The platform's answer.
    virtual bool isRegisteredForPushNotifications() const { return false; }

    // Every delivered push reaches the handler until the listener is unsubscribed.
    virtual std::shared_ptr<QVPushNotificationsListener>
    addPushNotificationsWithHandler(Handler handler) = 0;
    // None is ignored.
    virtual void unsubscribe(const std::shared_ptr<QVPushNotificationsListener>& listener) = 0;
    // Asks the platform for alert, badge and sound with the application's categories, then for
    // remote notifications.
    virtual void registerForPushNotifications() = 0;

    // None does nothing. Kept as the one pending push while no push listener is registered or
    // nobody is signed in; otherwise delivered to every push listener.
    virtual void handlePushNotification(const std::shared_ptr<const nlohmann::json>& payload) = 0;
    // Delivers the pending push, if any, as handlePushNotification does whatever the application
    // state.
    virtual void handlePendingPushNotifications() = 0;
    // The device token as raw bytes.
    virtual void handlePushRegistrationWithToken(const std::string& deviceToken) = 0;
    virtual void handlePushRegistrationFailureWithError(const QVError& error) = 0;
    // "discuss_action" and "bookmark_action" reach the push-actions handler with the completion
    // handler; any other identifier does nothing.
    virtual void handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        const std::string& identifier, const nlohmann::json& payload,
        std::function<void()> completionHandler) = 0;
    // Registers with the platform once and subscribes the known token on "notifications".
    virtual void enablePushNotificationsReceiving() = 0;
    // Removes the token's subscription on "notifications", if there is one.
    virtual void disablePushNotificationsReceiving() = 0;
    // Disables receiving, forgets the platform registration, drops the token and the held push.
    virtual void unregisterFromPushNotifications() = 0;
};
