#pragma once

#include "Classes/BusinessLogic/Services/PubNubListener/QVListener.h"

#include <functional>
#include <memory>
#include <vector>

class QVNotification;

// The notifications that arrive in real time. While it listens, every message becomes the list
// notifications and the feed notifications it holds (either possibly none), which each
// subscription of that kind receives, on the main queue. startListen subscribes to the channel
// "notifications" unless it already listens, stopListen leaves it; subscriptions stay and hear
// again after the next start.
class QVNotificationsListenerService : public QVListener {
public:
    using NotificationsHandler =
        std::function<void(const std::vector<std::shared_ptr<QVNotification>>& notifications)>;

    // A new subscription, which is also the token to end it.
    virtual std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) = 0;
    virtual std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler handler) = 0;
};
