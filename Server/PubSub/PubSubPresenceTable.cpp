/*
 * Keeps presence in nested ordered maps and turns each real change into a Change for the caller.
 * touch adds or refreshes an occupant, while leave, timeOut and expire all end in remove, so every
 * departure is counted and reported the same way. Leaves are also noted by arrival, and touch
 * consults that note to turn away requests overtaken by a leave.
 */
#include "Server/PubSub/PubSubPresenceTable.h"

#include <algorithm>

namespace qvserver {

void PubSubPresenceTable::touch(const std::string& uuid, const std::string& channel,
                                TimePoint deadline, const nlohmann::json& state, uint64_t arrival,
                                std::vector<Change>& changes) {
    // After a leave with arrival 7, a touch with arrival 5 is dropped, while 7 or 8 goes through.
    // Checked before channels_[channel], which would otherwise create an empty channel.
    if (auto left = leftAt_.find({uuid, channel}); left != leftAt_.end() && left->second > arrival)
        return;
    auto& occupants = channels_[channel];
    // try_emplace leaves an existing occupant as it is, so the deadline has to be set separately
    // for a refresh.
    auto [it, joined] = occupants.try_emplace(uuid, Presence{deadline, nullptr});
    it->second.deadline = deadline;
    const bool stateChanged = state.is_object() && state != it->second.state;
    if (stateChanged) it->second.state = state;
    const auto occupancy = static_cast<int64_t>(occupants.size());
    // A join that brings a state is reported once, with the state in it, and not as a second
    // change.
    if (joined)
        changes.push_back({channel, "join", uuid, occupancy, it->second.state});
    else if (stateChanged)
        changes.push_back({channel, "state-change", uuid, occupancy, state});
}

void PubSubPresenceTable::leave(const std::string& uuid, const std::string& channel,
                                uint64_t arrival, std::vector<Change>& changes) {
    // A new entry starts at 0, and max keeps the latest leave when they come out of order: 9 and
    // then 4 stays 9. It is noted even for a uuid that is not present, so its late heartbeat
    // cannot join it afterwards.
    auto& left = leftAt_[{uuid, channel}];
    left = std::max(left, arrival);
    remove(uuid, channel, "leave", changes);
}

void PubSubPresenceTable::timeOut(const std::string& uuid, std::vector<Change>& changes) {
    // channelsOf returns a copy, so remove may erase channels during the loop.
    for (const auto& channel : channelsOf(uuid))
        remove(uuid, channel, "timeout", changes);
}

void PubSubPresenceTable::expire(TimePoint now, std::vector<Change>& changes) {
    // Collected first, because remove erases from the very maps being walked and would invalidate
    // the iterators.
    std::vector<std::pair<std::string, std::string>> expired;
    for (const auto& [channel, occupants] : channels_)
        for (const auto& [uuid, presence] : occupants)
            if (presence.deadline <= now) expired.emplace_back(uuid, channel);
    for (const auto& [uuid, channel] : expired)
        remove(uuid, channel, "timeout", changes);
}

void PubSubPresenceTable::remove(const std::string& uuid, const std::string& channel,
                                 const std::string& action, std::vector<Change>& changes) {
    auto found = channels_.find(channel);
    // Someone who was not there leaves no change behind.
    if (found == channels_.end() || found->second.erase(uuid) == 0) return;
    // Taken before the empty channel is erased, which invalidates `found`.
    const auto occupancy = static_cast<int64_t>(found->second.size());
    if (found->second.empty()) channels_.erase(found);
    changes.push_back({channel, action, uuid, occupancy, nullptr});
}

std::vector<std::string> PubSubPresenceTable::occupants(const std::string& channel) const {
    std::vector<std::string> uuids;
    auto found = channels_.find(channel);
    if (found == channels_.end()) return uuids;
    for (const auto& [uuid, presence] : found->second)
        uuids.push_back(uuid);
    return uuids;
}

std::vector<std::string> PubSubPresenceTable::channelsOf(const std::string& uuid) const {
    std::vector<std::string> channels;
    for (const auto& [channel, occupants] : channels_)
        if (occupants.contains(uuid)) channels.push_back(channel);
    return channels;
}

nlohmann::json PubSubPresenceTable::stateOf(const std::string& uuid,
                                            const std::string& channel) const {
    auto found = channels_.find(channel);
    if (found == channels_.end()) return nullptr;
    auto occupant = found->second.find(uuid);
    return occupant == found->second.end() ? nullptr : occupant->second.state;
}

} // namespace qvserver
