#pragma once

#include <string>

namespace qvserver {

// A publication that reached a registered device through the push gateway.
struct PubSubPushDelivery {
    std::string token;
    std::string type;
    std::string channel;
    // The JSON text of the service's part of the message ("pn_apns" or "pn_fcm").
    std::string payload;
};

} // namespace qvserver
