#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVNotificationsFactory.h"
#include "Classes/BusinessLogic/Models/Messenger/QVNotificationsListenerSubscriber.h"
#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubMessage.h"

#include <algorithm>
#include <any>

namespace {

constexpr const char* kNotificationsChannelName = "notifications";

} // namespace

std::shared_ptr<QVSubscriber>
QVNotificationsListenerServiceImplementation::subscribeForNotificationsWithHandler(
    NotificationsHandler handler) {
    return subscribeWithTypeAndHandler(QVNotificationsListenerSubscriberTypeNotifications,
                                       std::move(handler));
}

std::shared_ptr<QVSubscriber>
QVNotificationsListenerServiceImplementation::subscribeForFeedNotificationsWithHandler(
    NotificationsHandler handler) {
    return subscribeWithTypeAndHandler(QVNotificationsListenerSubscriberTypeFeedNotifications,
                                       std::move(handler));
}

void QVNotificationsListenerServiceImplementation::unsubscribe(
    const std::shared_ptr<QVSubscriber>& subscriber) {
    if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) == subscribers_.end())
        return;
    auto subscribers = subscribers_;
    std::erase(subscribers, subscriber);
    subscribers_ = std::move(subscribers);
}

void QVNotificationsListenerServiceImplementation::startListen() {
    if (isListening()) return;
    auto& pubNub = QVRequired(*this, pubNubService, "pubNubService");
    auto handlerOf = [weak = weak_from_this()](int64_t type) {
        return [weak, type](const platform::PubSubMessage& message) {
            if (auto self = weak.lock()) self->didReceivePayload(type, message.payload->toJSON());
        };
    };
    auto feed = pubNub.subscribeToChannelWithNameMessageHandlerPresenceHandler(
        kNotificationsChannelName,
        handlerOf(QVNotificationsListenerSubscriberTypeFeedNotifications), nullptr);
    auto list = pubNub.subscribeToChannelWithNameMessageHandlerPresenceHandler(
        kNotificationsChannelName, handlerOf(QVNotificationsListenerSubscriberTypeNotifications),
        nullptr);
    listeners_ = {list, feed};
}

void QVNotificationsListenerServiceImplementation::stopListen() {
    const auto listeners = std::exchange(listeners_, {});
    for (const auto& listener : listeners)
        QVRequired(*this, pubNubService, "pubNubService").unsubscribe(listener);
}

std::shared_ptr<QVSubscriber>
QVNotificationsListenerServiceImplementation::subscribeWithTypeAndHandler(
    int64_t type, NotificationsHandler handler) {
    auto subscriber = std::make_shared<QVNotificationsListenerSubscriber>();
    subscriber->type = type;
    if (handler) {
        subscriber->handler = [handler = std::move(handler)](const std::any& object) {
            if (auto notifications =
                    std::any_cast<std::vector<std::shared_ptr<QVNotification>>>(&object))
                handler(*notifications);
        };
    }
    auto subscribers = subscribers_;
    subscribers.push_back(subscriber);
    subscribers_ = std::move(subscribers);
    return subscriber;
}

void QVNotificationsListenerServiceImplementation::didReceivePayload(
    int64_t type, const nlohmann::json& payload) {
    if (!payload.is_object() || payload.empty()) return;
    const auto objects = nlohmann::json::array({payload});
    notifySubscribersWithTypeAboutObject(
        type, type == QVNotificationsListenerSubscriberTypeFeedNotifications
                  ? QVNotificationsFactory::feedNotificationsFromObjects(objects)
                  : QVNotificationsFactory::notificationsFromObjects(objects));
}

void QVNotificationsListenerServiceImplementation::notifySubscribersWithTypeAboutObject(
    int64_t type, const std::vector<std::shared_ptr<QVNotification>>& notifications) {
    const auto subscribers = subscribers_;
    for (const auto& subscriber : subscribers) {
        auto typed = std::dynamic_pointer_cast<QVNotificationsListenerSubscriber>(subscriber);
        if (typed && typed->type == type && typed->handler) typed->handler(std::any(notifications));
    }
}
