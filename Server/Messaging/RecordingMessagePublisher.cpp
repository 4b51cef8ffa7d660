/*
 * Stands in for the publish/subscribe service by keeping in memory what it is told, so that a
 * caller can ask afterwards what was published, granted, grouped or left. Nothing is delivered to
 * anyone. One mutex guards all the records, and the getters return copies made under it, so a
 * result stays valid while other threads go on recording.
 */
#include "Server/Messaging/RecordingMessagePublisher.h"

#include <algorithm>

namespace server {

void RecordingMessagePublisher::publish(const std::string& channel, const nlohmann::json& message) {
    std::lock_guard lock(mutex_);
    publications_.push_back({channel, message});
}

void RecordingMessagePublisher::addChannelsToGroup(const std::string& group,
                                                   const std::vector<std::string>& channels) {
    std::lock_guard lock(mutex_);
    // The group is created on first use, and a channel added twice is held once.
    groups_[group].insert(channels.begin(), channels.end());
}

void RecordingMessagePublisher::removeChannelsFromGroup(const std::string& group,
                                                        const std::vector<std::string>& channels) {
    std::lock_guard lock(mutex_);
    // Looked up with find, so that removing from an unknown group does not create it.
    auto found = groups_.find(group);
    if (found == groups_.end()) return;
    for (const auto& channel : channels)
        found->second.erase(channel);
}

void RecordingMessagePublisher::grantReading(const std::string& authKey,
                                             const std::vector<std::string>& channels,
                                             const std::vector<std::string>& groups,
                                             const std::string&, const std::string&) {
    // Channels and groups end up in one sorted list, so the caller's order does not show: channels
    // "chat-2", "chat-1" and group "messages-7" give "chat-1", "chat-2", "messages-7". The client
    // uuid and member id are not recorded.
    std::vector<std::string> names = channels;
    names.insert(names.end(), groups.begin(), groups.end());
    std::sort(names.begin(), names.end());
    std::lock_guard lock(mutex_);
    // Assignment replaces the key's earlier grant as a whole, as the interface asks; nothing is
    // merged.
    grants_[authKey] = std::move(names);
}

void RecordingMessagePublisher::revoke(const std::string& authKey) {
    std::lock_guard lock(mutex_);
    grants_.erase(authKey);
}

void RecordingMessagePublisher::leave(const std::string& clientUUID) {
    std::lock_guard lock(mutex_);
    // Each call is recorded, even for a client present nowhere, so repeated leaves show up as
    // repeated entries.
    leftClients_.push_back(clientUUID);
    for (auto& [channel, uuids] : occupants_)
        uuids.erase(clientUUID);
}

std::vector<std::string> RecordingMessagePublisher::leftClients() const {
    std::lock_guard lock(mutex_);
    return leftClients_;
}

std::vector<std::string> RecordingMessagePublisher::grantOf(const std::string& authKey) const {
    std::lock_guard lock(mutex_);
    auto found = grants_.find(authKey);
    // An unknown or revoked key gives an empty list, just like a key that was granted nothing.
    return found == grants_.end() ? std::vector<std::string>() : found->second;
}

std::vector<RecordingMessagePublisher::Publication>
RecordingMessagePublisher::publications() const {
    std::lock_guard lock(mutex_);
    return publications_;
}

std::set<std::string> RecordingMessagePublisher::channelsInGroup(const std::string& group) const {
    std::lock_guard lock(mutex_);
    auto found = groups_.find(group);
    return found == groups_.end() ? std::set<std::string>() : found->second;
}

void RecordingMessagePublisher::joinChannels(const std::string& uuid,
                                             const std::vector<std::string>& channels) {
    std::lock_guard lock(mutex_);
    for (const auto& channel : channels)
        occupants_[channel].insert(uuid);
}

void RecordingMessagePublisher::leaveChannels(const std::string& uuid,
                                              const std::vector<std::string>& channels) {
    std::lock_guard lock(mutex_);
    // Leaving a channel nobody joined adds an empty entry for it, which the occupants query
    // answers in the same way as a missing one.
    for (const auto& channel : channels)
        occupants_[channel].erase(uuid);
}

std::vector<std::string> RecordingMessagePublisher::occupants(const std::string& channel) const {
    std::lock_guard lock(mutex_);
    auto found = occupants_.find(channel);
    if (found == occupants_.end()) return {};
    return {found->second.begin(), found->second.end()};
}

} // namespace server
