/*
 * Keeps each group's channels as a list without duplicates. Adding works on a copy that replaces
 * the stored list only once the size limit holds, so a refused call leaves the group as it was.
 */
#include "Server/PubSub/PubSubChannelGroups.h"

#include <algorithm>

namespace qvserver {

bool PubSubChannelGroups::add(const std::string& group, const std::vector<std::string>& channels) {
    std::vector<std::string> members = this->channels(group);
    // The search covers channels just appended, so repeats within the call drop out too: {a, b}
    // with {b, c, c} gives {a, b, c}.
    for (const auto& channel : channels)
        if (std::find(members.begin(), members.end(), channel) == members.end())
            members.push_back(channel);
    if (members.size() > kMaximumChannelsPerGroup) return false;
    groups_[group] = std::move(members);
    return true;
}

void PubSubChannelGroups::remove(const std::string& group,
                                 const std::vector<std::string>& channels) {
    auto found = groups_.find(group);
    if (found == groups_.end()) return;
    // A group that loses its last channel stays in groups() until removeGroup erases it.
    std::erase_if(found->second, [&](const std::string& member) {
        return std::find(channels.begin(), channels.end(), member) != channels.end();
    });
}

void PubSubChannelGroups::removeGroup(const std::string& group) {
    groups_.erase(group);
}

std::vector<std::string> PubSubChannelGroups::channels(const std::string& group) const {
    auto found = groups_.find(group);
    return found == groups_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> PubSubChannelGroups::groups() const {
    std::vector<std::string> names;
    for (const auto& [name, members] : groups_)
        names.push_back(name);
    return names;
}

} // namespace qvserver
