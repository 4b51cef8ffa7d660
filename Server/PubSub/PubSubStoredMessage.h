#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qvserver {

// One publication as subscribers receive it.
struct PubSubStoredMessage {
    uint64_t timetoken = 0;
    std::string channel;
    nlohmann::json payload;
    // The publisher's meta object; null when none was given.
    nlohmann::json meta;
    // The publisher's uuid; empty for what the service publishes itself (presence).
    std::string publisher;
};

} // namespace qvserver
