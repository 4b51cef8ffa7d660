#pragma once

#include "Platform/Foundation/JSON.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server {

class ServerDatabase;

// Each member's notifications, for the feed's strip ("STREAM") or the notifications tab
// ("LIST"). A record's body is kept as the client reads it; "is_read" is added when it is read
// back.
class NotificationStore {
public:
    static constexpr const char* kStream = "STREAM";
    static constexpr const char* kList = "LIST";

    explicit NotificationStore(ServerDatabase& database) : database_(database) {}

    // `body` must hold the record's "id".
    void insert(const std::string& profileID, const std::string& audience,
                const nlohmann::json& body);
    // Newest first.
    std::vector<nlohmann::json> page(const std::string& profileID, const std::string& audience,
                                     int64_t offset, int64_t limit);
    // Unread records of one audience, or of both when none is given.
    int64_t unreadCount(const std::string& profileID, const std::optional<std::string>& audience);
    // False when the member has no notification of that id.
    bool markRead(const std::string& profileID, const std::string& notificationID);
    void markAllRead(const std::string& profileID);
    bool remove(const std::string& profileID, const std::string& notificationID);
    // Whether an unread record of `type` caused by `triggerProfileID` waits for the member.
    bool hasUnreadFrom(const std::string& profileID, const std::string& type,
                       const std::string& triggerProfileID);

private:
    ServerDatabase& database_;
};

} // namespace server
