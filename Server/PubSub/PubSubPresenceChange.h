#pragma once

#include <cstdint>
#include <string>

namespace qvserver {

// A presence event as the server published it on "<channel>-pnpres".
struct PubSubPresenceChange {
    std::string channel;
    // "join", "leave", "timeout" or "state-change".
    std::string action;
    std::string uuid;
    int64_t occupancy = 0;
    std::string timetoken;
};

} // namespace qvserver
