#pragma once

#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerService.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class QVPubNubListener;
class QVPubNubService;

// Main queue only. Subscriptions outlive a stop and a start: the notifications storage subscribes
// once, when it is built, and must still hear after the member signs in again.
class QVNotificationsListenerServiceImplementation final
    : public QVNotificationsListenerService,
      public std::enable_shared_from_this<QVNotificationsListenerServiceImplementation> {
public:
    std::shared_ptr<QVPubNubService> pubNubService;

    std::shared_ptr<QVSubscriber>
    subscribeForNotificationsWithHandler(NotificationsHandler handler) override;
    std::shared_ptr<QVSubscriber>
    subscribeForFeedNotificationsWithHandler(NotificationsHandler handler) override;
    void unsubscribe(const std::shared_ptr<QVSubscriber>& subscriber) override;
    void startListen() override;
    void stopListen() override;

    std::vector<std::shared_ptr<QVSubscriber>> subscribers() const override { return subscribers_; }
    void setSubscribers(std::vector<std::shared_ptr<QVSubscriber>> subscribers) override {
        subscribers_ = std::move(subscribers);
    }
    bool isListening() const { return !listeners_.empty(); }

private:
    std::shared_ptr<QVSubscriber> subscribeWithTypeAndHandler(int64_t type,
                                                              NotificationsHandler handler);
    // Each payload reaches both kinds; an empty object, or anything but an object, reaches none.
    void didReceivePayload(int64_t type, const nlohmann::json& payload);
    void notifySubscribersWithTypeAboutObject(
        int64_t type, const std::vector<std::shared_ptr<QVNotification>>& notifications);

    // The wrapper's subscriptions: the list notifications' first, the feed notifications' second.
    std::vector<std::shared_ptr<QVPubNubListener>> listeners_;
    // Replaced as a whole on every change, so a handler may subscribe or unsubscribe.
    std::vector<std::shared_ptr<QVSubscriber>> subscribers_;
};
