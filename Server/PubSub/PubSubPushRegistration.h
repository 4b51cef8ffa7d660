#pragma once

#include <set>
#include <string>

namespace qvserver {

// The channels one device token is registered on, for one push service.
struct PubSubPushRegistration {
    std::string token;
    // "apns", "fcm" (also for the legacy "gcm") or "apns2".
    std::string type;
    // apns2 only.
    std::string environment;
    std::string topic;
    std::set<std::string> channels;

    bool operator==(const PubSubPushRegistration&) const = default;
};

} // namespace qvserver
