/*
 * Ties a set of wrapper subscriptions to the subscribers that depend on them. A non-empty wrapper
 * list is what counts as started, so starting fills it and stopping drains it. Both leave a fresh,
 * empty subscriber list, and additions are dropped until such a list exists.
 */
#include "Classes/BusinessLogic/Services/PubNubListener/QVPubNubListenerService.h"

#include "Classes/BusinessLogic/Models/Messenger/QVPubNubListener.h"
#include "Classes/BusinessLogic/Models/Messenger/QVSubscriber.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

#include <algorithm>
#include <utility>

void QVPubNubListenerService::startListenWith(
    const std::function<std::vector<std::shared_ptr<QVPubNubListener>>(QVPubNubService&)>&
        subscribe) {
    if (isListening()) return;
    // An empty result leaves the service counted as stopped, so the next start asks again.
    listeners_ = subscribe(QVRequired(*this, pubNubService, "pubNubService"));
    subscribers_.emplace();
}

void QVPubNubListenerService::stopListening() {
    // Emptied before the loop, so isListening() is already false while the wrappers are being
    // detached.
    const auto listeners = std::exchange(listeners_, {});
    for (const auto& listener : listeners)
        QVRequired(*this, pubNubService, "pubNubService").unsubscribe(listener);
    subscribers_.emplace();
}

void QVPubNubListenerService::addSubscriber(const std::shared_ptr<QVSubscriber>& subscriber) {
    if (!subscribers_) return;
    auto subscribers = *subscribers_;
    subscribers.push_back(subscriber);
    subscribers_ = std::move(subscribers);
}

void QVPubNubListenerService::removeSubscriber(const std::shared_ptr<QVSubscriber>& subscriber) {
    if (!subscribers_ ||
        std::find(subscribers_->begin(), subscribers_->end(), subscriber) == subscribers_->end())
        return;
    auto subscribers = *subscribers_;
    // Removes repeated entries too: a subscriber added twice is gone after one call.
    std::erase(subscribers, subscriber);
    subscribers_ = std::move(subscribers);
}

std::vector<std::shared_ptr<QVSubscriber>> QVPubNubListenerService::currentSubscribers() const {
    return subscribers_.value_or(std::vector<std::shared_ptr<QVSubscriber>>());
}

void QVPubNubListenerService::replaceSubscribers(
    std::vector<std::shared_ptr<QVSubscriber>> subscribers) {
    subscribers_ = std::move(subscribers);
}
