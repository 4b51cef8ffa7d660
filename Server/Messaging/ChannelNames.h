#pragma once

#include <string>

namespace server {

// The names of a member's channels and channel groups at the publish/subscribe service. Each
// chat has one channel; a member receives the chats through their "messages" group (and the
// chat partners' presence through the "presence" group, holding the same channels).
class ChannelNames {
public:
    static std::string chat(const std::string& chatID) { return "chat-" + chatID; }
    static std::string messagesGroup(const std::string& profileID) {
        return "messages-" + profileID;
    }
    static std::string presenceGroup(const std::string& profileID) {
        return "presence-" + profileID;
    }
    static std::string statusGroup(const std::string& profileID) { return "status-" + profileID; }
    static std::string status(const std::string& profileID) { return "status-ch-" + profileID; }
    // One member's own channel in their "messages" group: what concerns them after a chat's
    // channel has left the group.
    static std::string member(const std::string& profileID) { return "member-" + profileID; }
    static std::string notifications(const std::string& profileID) {
        return "notifications-" + profileID;
    }
};

} // namespace server
