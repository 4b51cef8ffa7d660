#pragma once

#include "Server/PubSub/PubSubPushDelivery.h"
#include "Server/PubSub/PubSubPushRegistration.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qvserver {

// Device tokens registered on channels, and the publications the gateway handed to them.
// Not thread-safe: the hub's lock guards it.
class PubSubPushRegistry {
public:
    explicit PubSubPushRegistry(size_t deliveriesKept) : deliveriesKept_(deliveriesKept) {}

    // Whether `owner` may see and change the device's registrations: those of nobody yet, or its
    // own. An empty owner may change any.
    bool mayChange(const PubSubPushRegistration& device, const std::string& owner) const;
    // `device` names the token, type and (apns2) environment and topic; its channels are ignored.
    // Removals apply first. A device registered anew belongs to `owner`; `session`, the auth key
    // that last added channels, is remembered so the session's end can remove them.
    void modify(const PubSubPushRegistration& device, const std::vector<std::string>& add,
                const std::vector<std::string>& remove, const std::string& owner = {},
                const std::string& session = {});
    std::vector<std::string> channels(const PubSubPushRegistration& device) const;
    void removeDevice(const PubSubPushRegistration& device);
    // Every device whose channels that auth key last added.
    void removeDevicesOfSession(const std::string& session);
    std::vector<PubSubPushRegistration> registrations() const;

    // Hands the message's "pn_apns" part to APNs devices and its "pn_fcm" (or "pn_gcm") part to
    // FCM devices registered on the channel.
    void deliver(const std::string& channel, const nlohmann::json& message);
    std::vector<PubSubPushDelivery> deliveries() const;

private:
    using Key = std::tuple<std::string, std::string, std::string, std::string>;
    static Key keyOf(const PubSubPushRegistration& device);

    size_t deliveriesKept_;
    std::map<Key, PubSubPushRegistration> devices_;
    std::map<Key, std::string> owners_;
    std::map<Key, std::string> sessions_;
    std::deque<PubSubPushDelivery> deliveries_;
};

} // namespace qvserver
