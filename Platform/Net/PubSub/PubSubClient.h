#pragma once

#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/PubSub/PubSubEvent.h"
#include "Platform/Net/PubSub/PubSubPushType.h"
#include "Platform/Net/PubSub/PubSubRequests.h"
#include "Platform/Net/PubSub/PubSubStatus.h"
#include "Platform/Net/PubSub/PubSubSubscriptions.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class DispatchQueue;
class PubSubHeartbeat;
class PubSubListener;
class PubSubSubscribeLoop;

// A client of the publish/subscribe service's HTTP protocol: the subscribe long poll over
// channels and channel groups (with or without their presence events), presence heartbeats and
// leave, channel-group membership, the push gateway's device registrations and publishing.
// Every method may be called from any thread; listeners and completions run on the
// configuration's callback queue, each completion exactly once.
class PubSubClient : public std::enable_shared_from_this<PubSubClient> {
public:
    using StatusCompletion = PubSubStatusCompletion;
    using ChannelsCompletion = PubSubChannelsCompletion;

    static std::shared_ptr<PubSubClient> clientWithConfiguration(PubSubConfiguration configuration);
    ~PubSubClient();
    PubSubClient(const PubSubClient&) = delete;
    PubSubClient& operator=(const PubSubClient&) = delete;

    // Listeners are held weakly.
    void addListener(const std::shared_ptr<PubSubListener>& listener);
    void removeListener(const std::shared_ptr<PubSubListener>& listener);

    // Used from the next request on; a subscribe loop stopped by a refusal starts again.
    void setAuthKey(std::string authKey);

    // With presence, each name's "-pnpres" companion is subscribed (or unsubscribed) too.
    // Unsubscribing sends a leave for what the client was present on; the status that follows
    // is "disconnected" once nothing is left.
    void subscribeToChannels(const std::vector<std::string>& channels, bool withPresence);
    void subscribeToChannelGroups(const std::vector<std::string>& groups, bool withPresence);
    void unsubscribeFromChannels(const std::vector<std::string>& channels, bool withPresence);
    void unsubscribeFromChannelGroups(const std::vector<std::string>& groups, bool withPresence);
    void unsubscribeFromAll();

    // Needs the publish key; the status carries the message's timetoken.
    void publish(const nlohmann::json& message, const std::string& channel,
                 StatusCompletion completion);

    void addChannelsToGroup(const std::vector<std::string>& channels, const std::string& group,
                            StatusCompletion completion);
    void removeChannelsFromGroup(const std::vector<std::string>& channels, const std::string& group,
                                 StatusCompletion completion);
    void removeChannelGroup(const std::string& group, StatusCompletion completion);
    void channelsForGroup(const std::string& group, ChannelsCompletion completion);

    // The device token travels as lower-case hex. A completion may be empty.
    void addPushNotificationsOnChannels(const std::vector<std::string>& channels,
                                        const std::vector<uint8_t>& deviceToken,
                                        PubSubPushType type, StatusCompletion completion);
    void removePushNotificationsFromChannels(const std::vector<std::string>& channels,
                                             const std::vector<uint8_t>& deviceToken,
                                             PubSubPushType type, StatusCompletion completion);
    void removeAllPushNotificationsFromDevice(const std::vector<uint8_t>& deviceToken,
                                              PubSubPushType type, StatusCompletion completion);

private:
    explicit PubSubClient(PubSubConfiguration configuration);
    void start();

    // Work-queue side.
    void perform(std::function<void(PubSubClient&)> work);
    void subscribe(const std::vector<std::string>& names, bool groups, bool withPresence);
    // Sends a leave for what was removed and reports the unsubscription.
    void unsubscribe(const std::vector<std::string>& channels,
                     const std::vector<std::string>& groups);
    void subscriptionsChanged();
    void changePush(PubSubOperation operation, std::string change,
                    const std::vector<std::string>& channels,
                    const std::vector<uint8_t>& deviceToken, PubSubPushType type,
                    StatusCompletion completion);

    // Hands events to the listeners on the callback queue, then runs `delivered` on the work queue.
    void deliver(std::vector<PubSubEvent> events, std::function<void()> delivered);
    void notifyListeners(const PubSubEvent& event);

    PubSubConfiguration configuration_;
    std::shared_ptr<DispatchQueue> workQueue_;
    std::shared_ptr<DispatchQueue> callbackQueue_;
    // Work queue only.
    PubSubSubscriptions subscriptions_;
    std::shared_ptr<PubSubSubscribeLoop> loop_;
    std::shared_ptr<PubSubHeartbeat> heartbeat_;
    std::unique_ptr<PubSubRequests> requests_;

    std::mutex listenersMutex_;
    std::vector<std::weak_ptr<PubSubListener>> listeners_;
};

} // namespace platform
