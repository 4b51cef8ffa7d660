/*
 * Stores each notification as JSON text next to the columns that queries filter on: owner,
 * audience and read state. The read state lives only in its column, so marking records read never
 * rewrites the JSON, and page() merges it into the body on the way out. Changes to single records
 * name both the member and the notification, so an ID belonging to another member matches nothing.
 */
#include "Server/Store/NotificationStore.h"

#include "Server/Store/ServerDatabase.h"

namespace server {

void NotificationStore::insert(const std::string& profileID, const std::string& audience,
                               const nlohmann::json& body) {
    database_.execute("INSERT INTO notifications (notification_id, profile_id, audience, body) "
                      "VALUES (?, ?, ?, ?)",
                      {body.at("id").get<std::string>(), profileID, audience, body.dump()});
}

std::vector<nlohmann::json> NotificationStore::page(const std::string& profileID,
                                                    const std::string& audience, int64_t offset,
                                                    int64_t limit) {
    std::vector<nlohmann::json> records;
    for (const auto& row : database_.query("SELECT body, is_read FROM notifications WHERE "
                                           "profile_id = ? AND audience = ? ORDER BY seq DESC "
                                           "LIMIT ? OFFSET ?",
                                           {profileID, audience, limit, offset})) {
        // With exceptions turned off, unparsable text gives a discarded value, which is not an
        // object and is skipped below. One bad record therefore doesn't fail the page, but a page
        // can hold fewer than limit records before the end is reached.
        auto record = nlohmann::json::parse(row.text(0), nullptr, false);
        if (!record.is_object()) continue;
        // Overwrites any "is_read" the stored body carries, so the column decides.
        record["is_read"] = row.integer(1) != 0;
        records.push_back(std::move(record));
    }
    return records;
}

int64_t NotificationStore::unreadCount(const std::string& profileID,
                                       const std::optional<std::string>& audience) {
    if (audience) {
        return database_
            .queryOne("SELECT count(*) FROM notifications WHERE profile_id = ? AND audience = ? "
                      "AND is_read = 0",
                      {profileID, *audience})
            ->integer(0);
    }
    return database_
        .queryOne("SELECT count(*) FROM notifications WHERE profile_id = ? AND is_read = 0",
                  {profileID})
        ->integer(0);
}

bool NotificationStore::markRead(const std::string& profileID, const std::string& notificationID) {
    bool found = false;
    database_.transaction([&] {
        database_.execute("UPDATE notifications SET is_read = 1 WHERE profile_id = ? AND "
                          "notification_id = ?",
                          {profileID, notificationID});
        // The count covers rows the WHERE clause matched, not values that changed, so marking an
        // already read notification still returns true. It must be read right after its own
        // statement.
        found = database_.changes() > 0;
    });
    return found;
}

void NotificationStore::markAllRead(const std::string& profileID) {
    database_.execute("UPDATE notifications SET is_read = 1 WHERE profile_id = ?", {profileID});
}

bool NotificationStore::remove(const std::string& profileID, const std::string& notificationID) {
    bool found = false;
    database_.transaction([&] {
        database_.execute("DELETE FROM notifications WHERE profile_id = ? AND notification_id = ?",
                          {profileID, notificationID});
        found = database_.changes() > 0;
    });
    return found;
}

bool NotificationStore::hasUnreadFrom(const std::string& profileID, const std::string& type,
                                      const std::string& triggerProfileID) {
    // The type and the causing profile are read out of the JSON body, at "type" and
    // "content.profile_id". A body without either path yields NULL, which equals nothing, so it
    // isn't counted.
    return database_
               .queryOne(
                   "SELECT count(*) FROM notifications WHERE profile_id = ? AND is_read = 0 AND "
                   "json_extract(body, '$.type') = ? AND "
                   "json_extract(body, '$.content.profile_id') = ?",
                   {profileID, type, triggerProfileID})
               ->integer(0) > 0;
}

} // namespace server
