#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvserver {

// Channel groups and their member channels. Not thread-safe: the hub's lock guards it.
class PubSubChannelGroups {
public:
    static constexpr size_t kMaximumChannelsPerCall = 200;
    static constexpr size_t kMaximumChannelsPerGroup = 2000;

    // False, changing nothing, when the group would grow past its limit.
    bool add(const std::string& group, const std::vector<std::string>& channels);
    void remove(const std::string& group, const std::vector<std::string>& channels);
    void removeGroup(const std::string& group);
    // In the order they were added; empty for an unknown group.
    std::vector<std::string> channels(const std::string& group) const;
    std::vector<std::string> groups() const;

private:
    std::map<std::string, std::vector<std::string>> groups_;
};

} // namespace qvserver
