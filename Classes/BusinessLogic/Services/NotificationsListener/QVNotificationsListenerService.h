#pragma once

#include <functional>
#include <memory>
#include <vector>

class QVNotification;
class QVSubscriber;

// The notifications that arrive in real time. While it listens, every message becomes the list
// notifications and the feed notifications it holds (either possibly none), which each
// subscription of that kind receives, on the main queue.
class QVNotificationsListenerService {
public:
    using NotificationsHandler =
        std::function<void(const std::vector<std::shared_ptr<QVNotification>>& notifications)>;

    virtual ~QVNotificationsListenerService() = default;

    // A new subscription, which is also the token to end it.
    virtual std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) = 0;
    virtual std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler handler) = 0;
    virtual void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) = 0;

    // Subscribes to the channel "notifications" unless it already listens.
    virtual void startListen() = 0;
    // Leaves the channel; subscriptions stay and hear again after the next start.
    virtual void stopListen() = 0;
};
