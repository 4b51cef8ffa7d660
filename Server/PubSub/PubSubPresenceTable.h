#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qvserver {

// Who is present on which channel, until when, with what state. Every change it makes is
// appended to the caller's list so the hub can publish it. Not thread-safe.
class PubSubPresenceTable {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // Seconds a uuid stays present without a heartbeat when its request names no time-out.
    static constexpr uint64_t kDefaultTimeout = 300;

    struct Change {
        std::string channel;
        std::string action;
        std::string uuid;
        int64_t occupancy = 0;
        // Set for a join with state and for a state change.
        nlohmann::json state;
    };

    // The uuid stays present until `deadline`. A first sight is a join; a state (an object, not
    // null) that differs from the one held is a state change. A request that arrived before the
    // uuid's latest leave of the channel changes nothing: its client sent it before it left, and
    // it was only taken late.
    void touch(const std::string& uuid, const std::string& channel, TimePoint deadline,
               const nlohmann::json& state, uint64_t arrival, std::vector<Change>& changes);
    void leave(const std::string& uuid, const std::string& channel, uint64_t arrival,
               std::vector<Change>& changes);
    // The uuid times out on every channel it is present on.
    void timeOut(const std::string& uuid, std::vector<Change>& changes);
    // Everyone whose deadline has passed times out.
    void expire(TimePoint now, std::vector<Change>& changes);

    // Sorted.
    std::vector<std::string> occupants(const std::string& channel) const;
    std::vector<std::string> channelsOf(const std::string& uuid) const;
    // Null when the uuid has no state there.
    nlohmann::json stateOf(const std::string& uuid, const std::string& channel) const;

private:
    struct Presence {
        TimePoint deadline;
        nlohmann::json state;
    };

    void remove(const std::string& uuid, const std::string& channel, const std::string& action,
                std::vector<Change>& changes);

    // channel → uuid → presence
    std::map<std::string, std::map<std::string, Presence>> channels_;
    // (uuid, channel) → the arrival of the uuid's latest leave of the channel
    std::map<std::pair<std::string, std::string>, uint64_t> leftAt_;
};

} // namespace qvserver
