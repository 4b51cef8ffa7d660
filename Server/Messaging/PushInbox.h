#pragma once

#include "Server/PubSub/PubSubPushDelivery.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace server {

// What the push gateway handed to one device, as the device itself would have received it: the
// front ends of a client on this machine read it in place of a phone's notification centre. A
// device token is 32 random bytes only the device and the gateway know, so it is the key here.
class PushInbox {
public:
    // Followed by the token in lowercase hex.
    static constexpr const char* kPath = "/device-inbox/";
    static constexpr size_t kTokenLength = 64;

    // {"pushes": [{"channel", "type", "payload"}…]}, oldest first; the payload is the push's
    // JSON object.
    static nlohmann::json of(const std::vector<qvserver::PubSubPushDelivery>& deliveries,
                             const std::string& token);
    // Whether `text` can be a token: 64 lowercase hex digits.
    static bool isToken(const std::string& text);
};

} // namespace server
