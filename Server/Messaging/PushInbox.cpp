/*
 * Picks one device's pushes out of the gateway's deliveries, in the order given, and checks the
 * form of a token.
 */
#include "Server/Messaging/PushInbox.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace server {

nlohmann::json PushInbox::of(const std::vector<qvserver::PubSubPushDelivery>& deliveries,
                             const std::string& token) {
    nlohmann::json pushes = nlohmann::json::array();
    for (const auto& delivery : deliveries) {
        if (delivery.token != token) continue;
        // With exceptions turned off, malformed text yields a discarded value, so one bad payload
        // is skipped and the others are still listed.
        auto payload = nlohmann::json::parse(delivery.payload, nullptr, false);
        if (payload.is_discarded() || !payload.is_object()) continue;
        pushes.push_back(
            {{"channel", delivery.channel}, {"type", delivery.type}, {"payload", payload}});
    }
    return {{"pushes", pushes}};
}

bool PushInbox::isToken(const std::string& text) {
    // Uppercase hex is refused, in line with the exact comparison of tokens above.
    return text.size() == kTokenLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace server
