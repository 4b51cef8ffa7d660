/*
 * Runs subscriptions and single requests for callers on many threads without locking their state.
 * Operations other than listener registration are posted to a serial work queue, where the
 * subscription sets, the long-poll loop, the heartbeat and the request helper are used in turn. A
 * changed set goes to both loop and heartbeat; their events, and the results of subscribing and
 * unsubscribing, reach the listeners through deliver on the callback queue. The listener list has
 * its own mutex because calling threads and the callback queue both use it.
 */
#include "Platform/Net/PubSub/PubSubClient.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"
#include "Platform/Net/PubSub/PubSubCall.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubHeartbeat.h"
#include "Platform/Net/PubSub/PubSubListener.h"
#include "Platform/Net/PubSub/PubSubLog.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubRequests.h"
#include "Platform/Net/PubSub/PubSubSubscribeLoop.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include <algorithm>

namespace platform {

namespace {

// A leave's answer is a few bytes.
constexpr size_t kMaximumLeaveAnswerSize = 64 * 1024;

// Writes two lower-case digits per byte, high half first, so small values keep their leading zero:
// the bytes 0x0A, 0xFF give "0aff".
std::string hexString(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// The emptiness test is needed because all_of holds for an empty list, which would let a subscribe
// without names through.
bool areValidNonEmptyNames(const std::vector<std::string>& names) {
    return !names.empty() && std::all_of(names.begin(), names.end(), [](const std::string& name) {
        return PubSubNames::isValidName(name);
    });
}

} // namespace

// Construction takes two steps because weak_from_this yields nothing until a shared_ptr owns the
// object, and start needs it for the callbacks. The constructor is private, so make_shared cannot
// reach it and new is used here.
std::shared_ptr<PubSubClient>
PubSubClient::clientWithConfiguration(PubSubConfiguration configuration) {
    std::shared_ptr<PubSubClient> client(new PubSubClient(std::move(configuration)));
    client->start();
    return client;
}

PubSubClient::PubSubClient(PubSubConfiguration configuration)
    : configuration_(std::move(configuration)),
      workQueue_(DispatchQueue::makeSerial("com.quovana.pubsub")),
      callbackQueue_(configuration_.callbackQueue ? configuration_.callbackQueue
                                                  : DispatchQueue::main()) {}

// Must run once, before any other call: the work posted by the public methods uses these three
// parts without checking for null.
void PubSubClient::start() {
    requests_ = std::make_unique<PubSubRequests>(configuration_, callbackQueue_);
    std::weak_ptr<PubSubClient> weak = weak_from_this();
    // The callbacks hold the client weakly. The client owns the loop and the heartbeat, so a
    // strong reference kept in them would be a cycle and the destructor would never run.
    loop_ = std::make_shared<PubSubSubscribeLoop>(
        configuration_, workQueue_,
        [weak](std::vector<PubSubEvent> events, std::function<void()> delivered) {
            if (auto self = weak.lock()) self->deliver(std::move(events), std::move(delivered));
        });
    heartbeat_ =
        std::make_shared<PubSubHeartbeat>(configuration_, workQueue_, [weak](PubSubStatus status) {
            if (auto self = weak.lock()) self->deliver({std::move(status)}, nullptr);
        });
}

// The last reference may go away on any thread, while the loop and heartbeat belong to the work
// queue, so stopping them is posted there. The lambda holds its own references because the members
// are gone by the time it runs.
PubSubClient::~PubSubClient() {
    workQueue_->async([loop = loop_, heartbeat = heartbeat_] {
        loop->stop();
        heartbeat->stop();
    });
}

// Nothing checks for duplicates: a listener added twice gets each event twice, and one removal
// drops both entries.
void PubSubClient::addListener(const std::shared_ptr<PubSubListener>& listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(listener);
}

void PubSubClient::removeListener(const std::shared_ptr<PubSubListener>& listener) {
    std::lock_guard lock(listenersMutex_);
    // Entries whose listener has already been destroyed are swept out in the same pass.
    std::erase_if(listeners_, [&](const std::weak_ptr<PubSubListener>& held) {
        auto strong = held.lock();
        return !strong || strong == listener;
    });
}

// The queue is serial, so work runs in the order it was posted: a subscribe followed by an
// unsubscribe from the same thread cannot swap places.
void PubSubClient::perform(std::function<void(PubSubClient&)> work) {
    // The client stays alive until the work has run, so its completion is never dropped.
    workQueue_->async([self = shared_from_this(), work = std::move(work)] { work(*self); });
}

void PubSubClient::setAuthKey(std::string authKey) {
    perform([authKey = std::move(authKey)](PubSubClient& self) {
        // The key is kept here as well because unsubscribe builds its leave URL from this
        // configuration, while the other three hold the key for their own requests.
        self.configuration_.authKey = authKey;
        self.requests_->setAuthKey(authKey);
        self.heartbeat_->setAuthKey(authKey);
        self.loop_->setAuthKey(authKey);
    });
}

void PubSubClient::subscribeToChannels(const std::vector<std::string>& channels,
                                       bool withPresence) {
    // The names are captured by copy, since the caller's vector may be gone when the work runs.
    perform([channels, withPresence](PubSubClient& self) {
        self.subscribe(channels, false, withPresence);
    });
}

void PubSubClient::subscribeToChannelGroups(const std::vector<std::string>& groups,
                                            bool withPresence) {
    perform(
        [groups, withPresence](PubSubClient& self) { self.subscribe(groups, true, withPresence); });
}

void PubSubClient::subscribe(const std::vector<std::string>& names, bool groups,
                             bool withPresence) {
    // A refusal from the request helper comes first, so the names are checked only when there is
    // none. Either way the whole list is reported as affected and no name is added, even if just
    // one was invalid.
    auto refused = requests_->refusal(PubSubOperation::Subscribe);
    if (!refused && !areValidNonEmptyNames(names))
        refused = PubSubAnswerStatus::refused(PubSubOperation::Subscribe, kPubSubErrorInvalidName,
                                              "A channel or group name is not valid.");
    if (refused) {
        (groups ? refused->affectedChannelGroups : refused->affectedChannels) = names;
        deliver({std::move(*refused)}, nullptr);
        return;
    }
    auto added = groups ? subscriptions_.addGroups(names, withPresence)
                        : subscriptions_.addChannels(names, withPresence);
    // When the add reports nothing new, the loop and the heartbeat are left as they are.
    if (!added.empty()) subscriptionsChanged();
}

void PubSubClient::unsubscribeFromChannels(const std::vector<std::string>& channels,
                                           bool withPresence) {
    perform([channels, withPresence](PubSubClient& self) {
        // The removal runs first, as an argument, and only the names it returns are passed on to
        // be reported and left.
        self.unsubscribe(self.subscriptions_.removeChannels(channels, withPresence), {});
    });
}

void PubSubClient::unsubscribeFromChannelGroups(const std::vector<std::string>& groups,
                                                bool withPresence) {
    perform([groups, withPresence](PubSubClient& self) {
        self.unsubscribe({}, self.subscriptions_.removeGroups(groups, withPresence));
    });
}

void PubSubClient::unsubscribeFromAll() {
    perform([](PubSubClient& self) {
        // Both lists are copied before removeAll, which would otherwise leave nothing to report or
        // to send a leave for.
        auto channels = self.subscriptions_.channels();
        auto groups = self.subscriptions_.groups();
        self.subscriptions_.removeAll();
        self.unsubscribe(channels, groups);
    });
}

// Expects the names to be out of subscriptions_ already: the set is handed on as it stands and
// also decides the category. The status goes to listeners once, either at once or after the leave
// is answered.
void PubSubClient::unsubscribe(const std::vector<std::string>& channels,
                               const std::vector<std::string>& groups) {
    // Nothing was removed, so there is neither a leave nor a status.
    if (channels.empty() && groups.empty()) return;
    subscriptionsChanged();
    PubSubStatus status;
    status.operation = PubSubOperation::Unsubscribe;
    // Removing "a" from {"a", "b"} leaves one name and gives an acknowledgment; removing "b" next
    // empties the set and gives "disconnected".
    status.category = subscriptions_.empty() ? PubSubStatusCategory::Disconnected
                                             : PubSubStatusCategory::Acknowledgment;
    status.affectedChannels = channels;
    status.affectedChannelGroups = groups;
    // Presence companions are listened to, not present on: they need no leave.
    auto presentChannels = PubSubSubscriptions::withoutPresenceNames(channels);
    auto presentGroups = PubSubSubscriptions::withoutPresenceNames(groups);
    // With only presence companions removed there is no request to wait for, so the status goes
    // out now.
    if (presentChannels.empty() && presentGroups.empty()) {
        deliver({std::move(status)}, nullptr);
        return;
    }
    PubSubURLBuilder urls(configuration_, configuration_.authKey);
    PubSubCall::start(PubSubOperation::Unsubscribe,
                      PubSubCall::request(urls.leave(presentChannels, presentGroups),
                                          configuration_.requestTimeout, kMaximumLeaveAnswerSize),
                      workQueue_,
                      [weak = weak_from_this(), status](const PubSubStatus& answer,
                                                        std::shared_ptr<const JSONDocument>) {
                          // If the client is destroyed before the answer arrives, the status is
                          // dropped with it.
                          auto self = weak.lock();
                          if (!self) return;
                          // The operation and the affected names come from the prepared status,
                          // the code from the answer. A failed leave replaces the category, even
                          // "disconnected", but does not bring the names back: they were removed
                          // before it was sent.
                          PubSubStatus result = status;
                          result.statusCode = answer.statusCode;
                          if (answer.isError) {
                              result.isError = true;
                              result.category = answer.category;
                              result.error = answer.error;
                          }
                          self->deliver({std::move(result)}, nullptr);
                      });
}

// Call after every change to subscriptions_. Both parts are given the whole set, not the
// difference, and skipping one would leave it working with the old names.
void PubSubClient::subscriptionsChanged() {
    loop_->setSubscriptions(subscriptions_);
    heartbeat_->setSubscriptions(subscriptions_);
}

void PubSubClient::publish(const nlohmann::json& message, const std::string& channel,
                           StatusCompletion completion) {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The message is already text at this point, so the caller's JSON object is not used after
    // publish returns. The lambda is mutable so that the text and completion can be moved out,
    // which is fine as the work runs once.
    perform([text = std::move(text), channel,
             completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->publish(std::move(text), channel, std::move(completion));
    });
}

void PubSubClient::addChannelsToGroup(const std::vector<std::string>& channels,
                                      const std::string& group, StatusCompletion completion) {
    perform([channels, group, completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->changeGroup(PubSubOperation::AddChannelsToGroup, "add", channels, group,
                                    std::move(completion));
    });
}

void PubSubClient::removeChannelsFromGroup(const std::vector<std::string>& channels,
                                           const std::string& group, StatusCompletion completion) {
    perform([channels, group, completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->changeGroup(PubSubOperation::RemoveChannelsFromGroup, "remove", channels,
                                    group, std::move(completion));
    });
}

void PubSubClient::removeChannelGroup(const std::string& group, StatusCompletion completion) {
    perform([group, completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->removeChannelGroup(group, std::move(completion));
    });
}

void PubSubClient::channelsForGroup(const std::string& group, ChannelsCompletion completion) {
    perform([group, completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->channelsForGroup(group, std::move(completion));
    });
}

void PubSubClient::addPushNotificationsOnChannels(const std::vector<std::string>& channels,
                                                  const std::vector<uint8_t>& deviceToken,
                                                  PubSubPushType type,
                                                  StatusCompletion completion) {
    changePush(PubSubOperation::AddPushNotifications, "add", channels, deviceToken, type,
               std::move(completion));
}

void PubSubClient::removePushNotificationsFromChannels(const std::vector<std::string>& channels,
                                                       const std::vector<uint8_t>& deviceToken,
                                                       PubSubPushType type,
                                                       StatusCompletion completion) {
    changePush(PubSubOperation::RemovePushNotifications, "remove", channels, deviceToken, type,
               std::move(completion));
}

void PubSubClient::removeAllPushNotificationsFromDevice(const std::vector<uint8_t>& deviceToken,
                                                        PubSubPushType type,
                                                        StatusCompletion completion) {
    // No change word and no channels are passed, because the removal covers the device as a whole.
    changePush(PubSubOperation::RemoveAllPushNotifications, {}, {}, deviceToken, type,
               std::move(completion));
}

void PubSubClient::changePush(PubSubOperation operation, std::string change,
                              const std::vector<std::string>& channels,
                              const std::vector<uint8_t>& deviceToken, PubSubPushType type,
                              StatusCompletion completion) {
    // The token becomes hex on the calling thread, so the queued work carries only the string.
    perform([operation, change = std::move(change), channels, token = hexString(deviceToken), type,
             completion = std::move(completion)](PubSubClient& self) mutable {
        self.requests_->changePush(operation, change, channels, token, type, std::move(completion));
    });
}

// Statuses are logged before the hop to the callback queue, so a line is written even if the
// client is gone before its listeners could be told. The events of one call are handed over in
// order within a single block.
void PubSubClient::deliver(std::vector<PubSubEvent> events, std::function<void()> delivered) {
    for (const auto& event : events)
        if (const auto* status = std::get_if<PubSubStatus>(&event))
            PubSubLog::write(configuration_.loggingEnabled, status->description());
    callbackQueue_->async([weak = weak_from_this(), events = std::move(events),
                           delivered = std::move(delivered), workQueue = workQueue_] {
        // The strong reference keeps the client alive while listeners run. Without a client
        // neither the events nor the follow-up are run.
        auto self = weak.lock();
        if (!self) return;
        for (const auto& event : events)
            self->notifyListeners(event);
        // Posted only after every event has gone to the listeners, so work that must wait for them
        // can be placed in it.
        if (delivered) workQueue->async(delivered);
    });
}

// Listeners are copied out under the lock and called after it is released. A listener may
// therefore add or remove listeners from its callback, which would deadlock on this non-recursive
// mutex otherwise. One removed during the round still gets the current event; one added gets the
// next.
void PubSubClient::notifyListeners(const PubSubEvent& event) {
    std::vector<std::shared_ptr<PubSubListener>> listeners;
    {
        std::lock_guard lock(listenersMutex_);
        for (const auto& held : listeners_)
            if (auto listener = held.lock()) listeners.push_back(std::move(listener));
    }
    for (const auto& listener : listeners) {
        // The last branch takes whatever is neither a message nor a presence event, so a new kind
        // of event needs its own branch here.
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, PubSubMessage>)
                    listener->clientDidReceiveMessage(*this, item);
                else if constexpr (std::is_same_v<Item, PubSubPresenceEvent>)
                    listener->clientDidReceivePresenceEvent(*this, item);
                else
                    listener->clientDidReceiveStatus(*this, item);
            },
            event);
    }
}

} // namespace platform
