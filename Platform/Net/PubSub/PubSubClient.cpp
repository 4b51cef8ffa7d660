#include "Platform/Net/PubSub/PubSubClient.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"
#include "Platform/Net/PubSub/PubSubCall.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubHeartbeat.h"
#include "Platform/Net/PubSub/PubSubListener.h"
#include "Platform/Net/PubSub/PubSubLog.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"
#include "Platform/Net/PubSub/PubSubSubscribeLoop.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

// Answers other than subscribe's are small; a channel list is the largest.
constexpr size_t kMaximumCallAnswerSize = 1024 * 1024;
constexpr size_t kMaximumChannelsPerCall = 200;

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

bool areValidNames(const std::vector<std::string>& names) {
    return !names.empty() && std::all_of(names.begin(), names.end(), [](const std::string& name) {
        return PubSubNames::isValidName(name);
    });
}

} // namespace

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

void PubSubClient::start() {
    std::weak_ptr<PubSubClient> weak = weak_from_this();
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

PubSubClient::~PubSubClient() {
    workQueue_->async([loop = loop_, heartbeat = heartbeat_] {
        loop->stop();
        heartbeat->stop();
    });
}

void PubSubClient::addListener(const std::shared_ptr<PubSubListener>& listener) {
    std::lock_guard lock(listenersMutex_);
    listeners_.push_back(listener);
}

void PubSubClient::removeListener(const std::shared_ptr<PubSubListener>& listener) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [&](const std::weak_ptr<PubSubListener>& held) {
        auto strong = held.lock();
        return !strong || strong == listener;
    });
}

void PubSubClient::perform(std::function<void(PubSubClient&)> work) {
    // The client stays alive until the work has run, so its completion is never dropped.
    workQueue_->async([self = shared_from_this(), work = std::move(work)] { work(*self); });
}

void PubSubClient::setAuthKey(std::string authKey) {
    perform([authKey = std::move(authKey)](PubSubClient& self) {
        self.configuration_.authKey = authKey;
        self.heartbeat_->setAuthKey(authKey);
        self.loop_->setAuthKey(authKey);
    });
}

std::optional<PubSubStatus> PubSubClient::refusal(PubSubOperation operation) const {
    if (configuration_.subscribeKey.empty() || !PubSubNames::isValidUUID(configuration_.uuid))
        return PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidConfiguration,
                                           "A subscribe key and a valid uuid are needed.");
    return std::nullopt;
}

void PubSubClient::subscribeToChannels(const std::vector<std::string>& channels,
                                       bool withPresence) {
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
    auto refused = refusal(PubSubOperation::Subscribe);
    if (!refused && !areValidNames(names))
        refused = PubSubAnswerStatus::refused(PubSubOperation::Subscribe, kPubSubErrorInvalidName,
                                              "A channel or group name is not valid.");
    if (refused) {
        (groups ? refused->affectedChannelGroups : refused->affectedChannels) = names;
        deliver({std::move(*refused)}, nullptr);
        return;
    }
    auto added = groups ? subscriptions_.addGroups(names, withPresence)
                        : subscriptions_.addChannels(names, withPresence);
    if (!added.empty()) subscriptionsChanged();
}

void PubSubClient::unsubscribeFromChannels(const std::vector<std::string>& channels,
                                           bool withPresence) {
    perform([channels, withPresence](PubSubClient& self) {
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
        auto channels = self.subscriptions_.channels();
        auto groups = self.subscriptions_.groups();
        self.subscriptions_.removeAll();
        self.unsubscribe(channels, groups);
    });
}

void PubSubClient::unsubscribe(const std::vector<std::string>& channels,
                               const std::vector<std::string>& groups) {
    if (channels.empty() && groups.empty()) return;
    subscriptionsChanged();
    PubSubStatus status;
    status.operation = PubSubOperation::Unsubscribe;
    status.category = subscriptions_.empty() ? PubSubStatusCategory::Disconnected
                                             : PubSubStatusCategory::Acknowledgment;
    status.affectedChannels = channels;
    status.affectedChannelGroups = groups;
    // Presence companions are listened to, not present on: they need no leave.
    auto presentChannels = PubSubSubscriptions::withoutPresenceNames(channels);
    auto presentGroups = PubSubSubscriptions::withoutPresenceNames(groups);
    if (presentChannels.empty() && presentGroups.empty()) {
        deliver({std::move(status)}, nullptr);
        return;
    }
    PubSubURLBuilder urls(configuration_, configuration_.authKey);
    PubSubCall::start(PubSubOperation::Unsubscribe,
                      PubSubCall::request(urls.leave(presentChannels, presentGroups),
                                          configuration_.requestTimeout, kMaximumCallAnswerSize),
                      workQueue_,
                      [weak = weak_from_this(), status](const PubSubStatus& answer,
                                                        std::shared_ptr<const nlohmann::json>) {
                          auto self = weak.lock();
                          if (!self) return;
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

void PubSubClient::subscriptionsChanged() {
    loop_->setSubscriptions(subscriptions_);
    heartbeat_->setSubscriptions(subscriptions_);
}

void PubSubClient::publish(const nlohmann::json& message, const std::string& channel,
                           StatusCompletion completion) {
    // Invalid UTF-8 in a string is replaced rather than thrown about.
    std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    perform([body = std::move(body), channel,
             completion = std::move(completion)](PubSubClient& self) mutable {
        auto refused = self.refusal(PubSubOperation::Publish);
        if (!refused && self.configuration_.publishKey.empty())
            refused =
                PubSubAnswerStatus::refused(PubSubOperation::Publish, kPubSubErrorMissingPublishKey,
                                            "Publishing needs the publish key.");
        if (!refused && !PubSubNames::isValidName(channel))
            refused = PubSubAnswerStatus::refused(PubSubOperation::Publish, kPubSubErrorInvalidName,
                                                  "The channel name is not valid.");
        if (refused) {
            refused->affectedChannels = {channel};
            self.complete(std::move(completion), std::move(*refused));
            return;
        }
        PubSubURLBuilder urls(self.configuration_, self.configuration_.authKey);
        HTTPRequest request = PubSubCall::request(
            urls.publish(channel), self.configuration_.requestTimeout, kMaximumCallAnswerSize);
        request.method = HTTPMethod::POST;
        request.headers["Content-Type"] = "application/json";
        request.body = std::move(body);
        PubSubCall::start(
            PubSubOperation::Publish, std::move(request), self.callbackQueue_,
            [channel, logs = self.configuration_.loggingEnabled,
             completion = std::move(completion)](const PubSubStatus& answer,
                                                 std::shared_ptr<const nlohmann::json> json) {
                PubSubStatus status = answer;
                status.affectedChannels = {channel};
                if (!status.isError && json && json->is_array() && json->size() > 2)
                    status.timetoken = PubSubSubscribeAnswer::timetokenText((*json)[2]);
                PubSubLog::write(logs, status.description());
                if (completion) completion(status);
            });
    });
}

void PubSubClient::addChannelsToGroup(const std::vector<std::string>& channels,
                                      const std::string& group, StatusCompletion completion) {
    changeGroup(PubSubOperation::AddChannelsToGroup, "add", channels, group, std::move(completion));
}

void PubSubClient::removeChannelsFromGroup(const std::vector<std::string>& channels,
                                           const std::string& group, StatusCompletion completion) {
    changeGroup(PubSubOperation::RemoveChannelsFromGroup, "remove", channels, group,
                std::move(completion));
}

void PubSubClient::changeGroup(PubSubOperation operation, const std::string& change,
                               const std::vector<std::string>& channels, const std::string& group,
                               StatusCompletion completion) {
    perform([operation, change, channels, group,
             completion = std::move(completion)](PubSubClient& self) mutable {
        auto named = [channels, group](PubSubStatus status) {
            status.affectedChannels = channels;
            status.affectedChannelGroups = {group};
            return status;
        };
        // An empty change would read as a listing.
        auto refused = self.checkNames(operation, channels, {});
        if (!refused) refused = self.checkNames(operation, {}, {group});
        if (refused) {
            self.complete(std::move(completion), named(std::move(*refused)));
            return;
        }
        PubSubURLBuilder urls(self.configuration_, self.configuration_.authKey);
        self.call(operation,
                  urls.channelGroup(group, {{change, PubSubURLBuilder::encodedList(channels)}}),
                  [named, completion = std::move(completion)](
                      const PubSubStatus& status, std::shared_ptr<const nlohmann::json>) {
                      if (completion) completion(named(status));
                  });
    });
}

void PubSubClient::removeChannelGroup(const std::string& group, StatusCompletion completion) {
    perform([group, completion = std::move(completion)](PubSubClient& self) mutable {
        if (auto refused = self.checkNames(PubSubOperation::RemoveGroup, {}, {group})) {
            refused->affectedChannelGroups = {group};
            self.complete(std::move(completion), std::move(*refused));
            return;
        }
        PubSubURLBuilder urls(self.configuration_, self.configuration_.authKey);
        self.call(PubSubOperation::RemoveGroup, urls.removeChannelGroup(group),
                  [group, completion = std::move(completion)](
                      const PubSubStatus& answer, std::shared_ptr<const nlohmann::json>) {
                      PubSubStatus status = answer;
                      status.affectedChannelGroups = {group};
                      if (completion) completion(status);
                  });
    });
}

void PubSubClient::channelsForGroup(const std::string& group, ChannelsCompletion completion) {
    perform([group, completion = std::move(completion)](PubSubClient& self) mutable {
        if (auto refused = self.checkNames(PubSubOperation::ChannelsForGroup, {}, {group})) {
            refused->affectedChannelGroups = {group};
            self.callbackQueue_->async([completion = std::move(completion), status = *refused] {
                if (completion) completion({}, status);
            });
            return;
        }
        PubSubURLBuilder urls(self.configuration_, self.configuration_.authKey);
        self.call(PubSubOperation::ChannelsForGroup, urls.channelGroup(group, {}),
                  [group, completion = std::move(completion)](
                      const PubSubStatus& answer, std::shared_ptr<const nlohmann::json> json) {
                      PubSubStatus status = answer;
                      status.affectedChannelGroups = {group};
                      std::vector<std::string> channels;
                      const nlohmann::json* listed = nullptr;
                      if (!status.isError && json && json->is_object()) {
                          auto payload = json->find("payload");
                          if (payload != json->end() && payload->is_object() &&
                              payload->contains("channels") && (*payload)["channels"].is_array())
                              listed = &(*payload)["channels"];
                      }
                      if (listed) {
                          for (const auto& channel : *listed)
                              if (channel.is_string())
                                  channels.push_back(channel.get<std::string>());
                      } else if (!status.isError) {
                          status.isError = true;
                          status.category = PubSubStatusCategory::MalformedResponse;
                          status.error = PubSubError::withCode(kPubSubErrorMalformedAnswer,
                                                               "Group answer has no channel list.");
                      }
                      if (completion) completion(channels, status);
                  });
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
    changePush(PubSubOperation::RemoveAllPushNotifications, {}, {}, deviceToken, type,
               std::move(completion));
}

void PubSubClient::changePush(PubSubOperation operation, const std::string& change,
                              const std::vector<std::string>& channels,
                              const std::vector<uint8_t>& deviceToken, PubSubPushType type,
                              StatusCompletion completion) {
    perform([operation, change, channels, token = hexString(deviceToken), type,
             completion = std::move(completion)](PubSubClient& self) mutable {
        auto refused =
            change.empty() ? self.refusal(operation) : self.checkNames(operation, channels, {});
        if (!refused && token.empty())
            refused = PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidName,
                                                  "The device token is empty.");
        if (refused) {
            refused->affectedChannels = channels;
            self.complete(std::move(completion), std::move(*refused));
            return;
        }
        PubSubURLBuilder urls(self.configuration_, self.configuration_.authKey);
        auto url = change.empty()
                       ? urls.removePushDevice(token, type)
                       : urls.pushChannels(token, type,
                                           {{change, PubSubURLBuilder::encodedList(channels)}});
        self.call(operation, url,
                  [channels, completion = std::move(completion)](
                      const PubSubStatus& answer, std::shared_ptr<const nlohmann::json>) {
                      PubSubStatus status = answer;
                      status.affectedChannels = channels;
                      if (completion) completion(status);
                  });
    });
}

std::optional<PubSubStatus> PubSubClient::checkNames(PubSubOperation operation,
                                                     const std::vector<std::string>& channels,
                                                     const std::vector<std::string>& groups) const {
    if (auto refused = refusal(operation)) return refused;
    if (channels.size() > kMaximumChannelsPerCall)
        return PubSubAnswerStatus::refused(operation, kPubSubErrorTooManyChannels,
                                           "At most 200 channels go in one call.");
    const bool valid = (channels.empty() || areValidNames(channels)) &&
                       (groups.empty() || areValidNames(groups)) &&
                       !(channels.empty() && groups.empty());
    if (!valid)
        return PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidName,
                                           "A channel or group name is not valid.");
    return std::nullopt;
}

void PubSubClient::call(
    PubSubOperation operation, const std::string& url,
    std::function<void(const PubSubStatus&, std::shared_ptr<const nlohmann::json>)> completion) {
    PubSubCall::start(
        operation, PubSubCall::request(url, configuration_.requestTimeout, kMaximumCallAnswerSize),
        callbackQueue_,
        [logs = configuration_.loggingEnabled, completion = std::move(completion)](
            const PubSubStatus& status, std::shared_ptr<const nlohmann::json> json) {
            PubSubLog::write(logs, status.description());
            completion(status, std::move(json));
        });
}

void PubSubClient::complete(StatusCompletion completion, PubSubStatus status) {
    PubSubLog::write(configuration_.loggingEnabled, status.description());
    if (!completion) return;
    callbackQueue_->async(
        [completion = std::move(completion), status = std::move(status)] { completion(status); });
}

void PubSubClient::deliver(std::vector<PubSubEvent> events, std::function<void()> delivered) {
    for (const auto& event : events)
        if (const auto* status = std::get_if<PubSubStatus>(&event))
            PubSubLog::write(configuration_.loggingEnabled, status->description());
    callbackQueue_->async([weak = weak_from_this(), events = std::move(events),
                           delivered = std::move(delivered), workQueue = workQueue_] {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& event : events)
            self->notifyListeners(event);
        if (delivered) workQueue->async(delivered);
    });
}

void PubSubClient::notifyListeners(const PubSubEvent& event) {
    std::vector<std::shared_ptr<PubSubListener>> listeners;
    {
        std::lock_guard lock(listenersMutex_);
        for (const auto& held : listeners_)
            if (auto listener = held.lock()) listeners.push_back(std::move(listener));
    }
    for (const auto& listener : listeners) {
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
