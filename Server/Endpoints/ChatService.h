#pragma once

#include "Server/Store/ChatStore.h"
#include "Server/Store/SessionStore.h"

#include "Platform/Foundation/JSON.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class ServerContext;

// What happens when members chat: the history is stored, and every message and event is
// published on the chat's channel, which sits in each member's "messages" and "presence" groups.
// Every operation first checks that the member belongs to the chat.
class ChatService {
public:
    static constexpr size_t kMaximumGroupSize = 50;

    explicit ChatService(ServerContext& context) : context_(context) {}

    // The chat, when the member belongs to it; NOT_FOUND otherwise.
    ChatStore::Chat chatOf(const std::string& profileID, const std::string& chatID);
    // The one-to-one chat of the two members, made when they have none.
    ChatStore::Chat oneToOne(const std::string& profileID, const std::string& otherID);
    ChatStore::Chat createGroup(const std::string& profileID,
                                const std::optional<std::string>& title,
                                const std::vector<std::string>& memberIDs);
    // Returns the members that were not in the chat before.
    std::vector<std::string> addMembers(const std::string& profileID, const std::string& chatID,
                                        const std::vector<std::string>& memberIDs);
    void removeMember(const std::string& profileID, const std::string& chatID,
                      const std::string& memberID);
    void rename(const std::string& profileID, const std::string& chatID, const std::string& title);
    // A message the sender already sent with this local UUID (a resend whose first answer was
    // lost) is answered with the stored one, neither kept nor published again.
    ChatStore::Entry send(const std::string& profileID, const std::string& chatID,
                          const std::string& localUUID, const std::optional<std::string>& text,
                          const std::optional<std::string>& objectID);
    // A passing event ("TYPING", "READ", "DELIVERED"), published and not kept.
    void signal(const std::string& profileID, const ChatStore::Chat& chat, const std::string& type,
                const std::optional<std::string>& messageID);
    // Puts the member's chats into their channel groups again (the publish/subscribe service
    // may have restarted since) and lets the session's auth key read the member's own groups
    // and notifications channel, and nothing else.
    void openChannels(const SessionStore::Session& session);
    // The ended sessions' auth keys read nothing any more, and their devices are present nowhere.
    void closeChannels(const std::vector<SessionStore::Session>& sessions);

private:
    void requireMembers(const std::vector<std::string>& profileIDs);
    void join(const std::vector<std::string>& profileIDs, const std::string& chatID);
    void leave(const std::string& profileID, const std::string& chatID);
    ChatStore::Entry record(const ChatStore::Chat& chat, const std::string& senderID,
                            const std::string& kind, const nlohmann::json& body);
    std::string nameOf(const std::string& profileID);

    ServerContext& context_;
};

} // namespace server
