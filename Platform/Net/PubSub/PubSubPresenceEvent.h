#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A presence change the service reported on a channel's presence companion.
struct PubSubPresenceEvent {
    // "join", "leave", "timeout", "state-change", "interval" or another word of the service.
    std::string event;
    // The client the event is about; empty for "interval".
    std::string uuid;
    // The channel whose presence changed (without "-pnpres").
    std::string channel;
    // What this client subscribed to that brought it (without "-pnpres").
    std::string subscription;
    int64_t occupancy = 0;
    // Unix seconds of the change.
    int64_t timestamp = 0;
    std::string timetoken;
    // The client's state (join, state-change); null when none.
    std::shared_ptr<const nlohmann::json> state;
    // "interval": who joined, left or timed out since the last one.
    std::vector<std::string> join;
    std::vector<std::string> leave;
    std::vector<std::string> timeout;
    // "interval": the lists were too long to send; ask the service who is here.
    bool hereNowRefresh = false;

    std::string description() const;
};

} // namespace platform
