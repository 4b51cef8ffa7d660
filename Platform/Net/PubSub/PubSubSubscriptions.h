#pragma once

#include <string>
#include <vector>

namespace platform {

// The channels and channel groups the subscribe loop asks for, as names on the wire: a name
// subscribed with presence brings its "-pnpres" companion along.
class PubSubSubscriptions {
public:
    // Each returns the names it actually added or removed, in the order given.
    std::vector<std::string> addChannels(const std::vector<std::string>& names, bool withPresence);
    std::vector<std::string> addGroups(const std::vector<std::string>& names, bool withPresence);
    std::vector<std::string> removeChannels(const std::vector<std::string>& names,
                                            bool withPresence);
    std::vector<std::string> removeGroups(const std::vector<std::string>& names, bool withPresence);
    void removeAll();

    bool empty() const { return channels_.empty() && groups_.empty(); }
    const std::vector<std::string>& channels() const { return channels_; }
    const std::vector<std::string>& groups() const { return groups_; }
    bool containsChannel(const std::string& name) const;
    bool containsGroup(const std::string& name) const;

    // The names a client is present on (heartbeat, leave): no "-pnpres" companions.
    static std::vector<std::string> withoutPresenceNames(const std::vector<std::string>& names);

private:
    static std::vector<std::string> add(std::vector<std::string>& set,
                                        const std::vector<std::string>& names, bool withPresence);
    static std::vector<std::string>
    remove(std::vector<std::string>& set, const std::vector<std::string>& names, bool withPresence);

    std::vector<std::string> channels_;
    std::vector<std::string> groups_;
};

} // namespace platform
