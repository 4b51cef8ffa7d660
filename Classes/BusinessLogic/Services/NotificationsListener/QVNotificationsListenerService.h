#pragma once

#include <functional>
#include <memory>
#include <vector>

class QVNotification;
class QVSubscriber;

// The notifications that arrive in real time. While it listens, every message becomes the list
// notifications it holds (possibly none), which each subscription receives, on the thread that
// delivered the message.
class QVNotificationsListenerService {
public:
    using NotificationsHandler =
        std::function<void(const std::vector<std::shared_ptr<QVNotification>>& notifications)>;

    virtual ~QVNotificationsListenerService() = default;

    // A new subscription, which is also the token to end it.
    virtual std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) = 0;
    virtual void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) = 0;

    // Subscribes to the channel "notifications" unless it already listens.
    virtual void startListen() = 0;
    // Ends every subscription it keeps.
    virtual void stopListen() = 0;
};
