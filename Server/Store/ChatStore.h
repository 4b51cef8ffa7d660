#pragma once

#include "Platform/Foundation/JSON.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class ServerDatabase;

// Chats, their members and their history. History entries are messages and the membership and
// title events worth showing later; each has a sequence number that orders it in its chat.
class ChatStore {
public:
    static constexpr const char* kMessage = "message";
    static constexpr const char* kEvent = "event";

    struct Chat {
        std::string chatID;
        bool isGroup = false;
        std::optional<std::string> title;
        int64_t created = 0;
        std::vector<std::string> members;
    };

    struct Entry {
        int64_t seq = 0;
        std::string entryID;
        std::string chatID;
        std::string senderID;
        std::string kind;
        nlohmann::json body;
        int64_t sent = 0;
    };

    // A chat as one member's list shows it.
    struct Summary {
        Chat chat;
        std::optional<Entry> lastEntry;
        std::optional<Entry> lastMessage;
        int64_t unreadMessages = 0;
        // The time the list sorts by: the last entry's, else the chat's creation.
        int64_t displayTime = 0;
    };

    explicit ChatStore(ServerDatabase& database) : database_(database) {}

    // The time of the newest entry of any chat; 0 when there is none.
    int64_t newestEntryTime();
    // Moves every chat and entry by `delta` microseconds, keeping their order.
    void moveTimes(int64_t delta);

    Chat create(bool isGroup, const std::optional<std::string>& title,
                const std::vector<std::string>& members, int64_t created);
    std::optional<Chat> find(const std::string& chatID);
    std::optional<Chat> oneToOne(const std::string& firstProfileID,
                                 const std::string& secondProfileID);
    std::vector<std::string> chatIDsOf(const std::string& profileID);
    // The member's chats, most recent first.
    std::vector<Summary> summariesOf(const std::string& profileID);
    Summary summary(const Chat& chat, const std::string& profileID);

    Entry append(const std::string& chatID, const std::string& senderID, const std::string& kind,
                 const nlohmann::json& body, int64_t sent);
    // Appends an entry its sender has read, with everything before it, in one transaction: no
    // reader sees a member's own entry in his chat while that chat still counts as unread.
    Entry appendRead(const std::string& chatID, const std::string& senderID,
                     const std::string& kind, const nlohmann::json& body, int64_t sent);
    // Newest first, older than `beforeSeq` when given.
    std::vector<Entry> history(const std::string& chatID, std::optional<int64_t> beforeSeq,
                               int64_t limit);
    std::optional<Entry> entry(const std::string& chatID, const std::string& entryID);

    void addMembers(const std::string& chatID, const std::vector<std::string>& profileIDs);
    void removeMember(const std::string& chatID, const std::string& profileID);
    void setTitle(const std::string& chatID, const std::string& title);
    // Everything up to `seq` counts as read by the member; never moves backwards.
    void markRead(const std::string& chatID, const std::string& profileID, int64_t seq);
    int64_t lastSeq(const std::string& chatID);
    int64_t lastReadSeq(const std::string& chatID, const std::string& profileID);
    int64_t unreadMessages(const std::string& profileID);

private:
    std::vector<std::string> membersOf(const std::string& chatID);
    std::optional<Entry> lastEntry(const std::string& chatID, bool messagesOnly);

    ServerDatabase& database_;
};

} // namespace server
