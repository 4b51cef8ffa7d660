/*
 * Keeps the subscribed channels and groups as two ordered lists of names without duplicates.
 * Presence is no separate flag but a second name with a suffix in the same list. Adding and
 * removing share one path: wireNames expands the request, and add or remove applies it and returns
 * just the names that really changed.
 */
#include "Platform/Net/PubSub/PubSubSubscriptions.h"

#include "Platform/Net/PubSub/PubSubNames.h"

#include <algorithm>

namespace platform {

namespace {

// With presence, `a` becomes `a` and `a` plus the suffix; a name that already is a presence name
// gets no second suffix.
std::vector<std::string> wireNames(const std::vector<std::string>& names, bool withPresence) {
    std::vector<std::string> wire;
    for (const auto& name : names) {
        wire.push_back(name);
        if (withPresence && !PubSubNames::isPresenceName(name))
            wire.push_back(name + std::string(PubSubNames::kPresenceSuffix));
    }
    return wire;
}

bool contains(const std::vector<std::string>& set, const std::string& name) {
    return std::find(set.begin(), set.end(), name) != set.end();
}

} // namespace

std::vector<std::string> PubSubSubscriptions::add(std::vector<std::string>& set,
                                                  const std::vector<std::string>& names,
                                                  bool withPresence) {
    std::vector<std::string> added;
    for (auto& name : wireNames(names, withPresence)) {
        // Checked against the growing set, so a name given twice is added and reported once.
        if (contains(set, name)) continue;
        // Copied into the set first, because the next line moves the name away.
        set.push_back(name);
        added.push_back(std::move(name));
    }
    return added;
}

std::vector<std::string> PubSubSubscriptions::remove(std::vector<std::string>& set,
                                                     const std::vector<std::string>& names,
                                                     bool withPresence) {
    std::vector<std::string> removed;
    // Without withPresence, removing `a` leaves its presence name subscribed.
    for (auto& name : wireNames(names, withPresence)) {
        auto found = std::find(set.begin(), set.end(), name);
        if (found == set.end()) continue;
        // One erase is enough, since add lets no name in twice.
        set.erase(found);
        removed.push_back(std::move(name));
    }
    return removed;
}

std::vector<std::string> PubSubSubscriptions::addChannels(const std::vector<std::string>& names,
                                                          bool withPresence) {
    return add(channels_, names, withPresence);
}

std::vector<std::string> PubSubSubscriptions::addGroups(const std::vector<std::string>& names,
                                                        bool withPresence) {
    return add(groups_, names, withPresence);
}

std::vector<std::string> PubSubSubscriptions::removeChannels(const std::vector<std::string>& names,
                                                             bool withPresence) {
    return remove(channels_, names, withPresence);
}

std::vector<std::string> PubSubSubscriptions::removeGroups(const std::vector<std::string>& names,
                                                           bool withPresence) {
    return remove(groups_, names, withPresence);
}

void PubSubSubscriptions::removeAll() {
    channels_.clear();
    groups_.clear();
}

bool PubSubSubscriptions::containsChannel(const std::string& name) const {
    return contains(channels_, name);
}

bool PubSubSubscriptions::containsGroup(const std::string& name) const {
    return contains(groups_, name);
}

// Keeps the order of the remaining names and leaves the input as it is.
std::vector<std::string>
PubSubSubscriptions::withoutPresenceNames(const std::vector<std::string>& names) {
    std::vector<std::string> present;
    std::copy_if(names.begin(), names.end(), std::back_inserter(present),
                 [](const std::string& name) { return !PubSubNames::isPresenceName(name); });
    return present;
}

} // namespace platform
