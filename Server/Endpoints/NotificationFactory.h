#pragma once

#include "Platform/Foundation/JSON.h"

#include <string>

namespace server {

struct ContentItem;
struct MemberRecord;

// The notification records the server sends, in the client's form. The "LIST" kinds go to the
// notifications tab; feed updates and the actionable kinds to the feed's strip.
class NotificationFactory {
public:
    static nlohmann::json profileViewed(const MemberRecord& viewer, const std::string& origin,
                                        int64_t time);
    static nlohmann::json itemUpdated(const ContentItem& item, int64_t time);
    static nlohmann::json syndicateUpdated(const ContentItem& syndicate, int64_t time);
    static nlohmann::json feedUpdated(int newItems, int64_t time);
    // A new member has no last visit to count new items from.
    static nlohmann::json feedWelcome(int64_t time);
    static nlohmann::json eventInvitation(const ContentItem& event, const std::string& origin,
                                          int64_t time);
    static nlohmann::json introduction(const MemberRecord& person, const std::string& origin,
                                       int64_t time);

private:
    static nlohmann::json record(const std::string& type, bool actionable, int64_t time,
                                 nlohmann::json content);
    static nlohmann::json action(const std::string& label, const std::string& behavior,
                                 const std::string& type, const std::string& link);
};

} // namespace server
