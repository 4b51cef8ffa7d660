#pragma once

#include "Server/Store/BookmarkStore.h"

#include "Platform/Foundation/JSON.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace server {

struct ContentItem;
class ServerContext;
struct MemberRecord;

// Content as one member sees it: with their bookmarks, without what they downvoted or reported
// (in the feed), with their standing towards events and syndicates, and with the people of an
// item filled in from the profiles as they are now. Loaded once per request.
class MemberView {
public:
    MemberView(ServerContext& context, std::string profileID);

    const std::string& profileID() const { return profileID_; }
    bool isHidden(const std::string& itemID) const { return hidden_.contains(itemID); }
    // {"bookmark_id", "is_bookmarked", "created"}, or {"is_bookmarked": false}.
    nlohmann::json bookmarkInfo(const std::string& itemID) const;

    // The light reference of an item or a profile id; nullopt for an unknown id.
    std::optional<nlohmann::json> reference(const std::string& itemID) const;
    nlohmann::json reference(const ContentItem& item) const;
    nlohmann::json profileReference(const MemberRecord& member) const;
    std::vector<nlohmann::json> profileReferences(const std::vector<std::string>& ids) const;
    // The full object of an item's page.
    nlohmann::json object(const ContentItem& item) const;
    // "RESTRICTED", "PENDING" or "GRANTED".
    std::string syndicateAccess(const std::string& syndicateID) const;
    // The event's action word for this member.
    std::string eventAction(const ContentItem& event) const;

private:
    // A syndicate's documents, and the summary's links to them, only for a member with access.
    void showDocuments(nlohmann::json& object, const std::string& syndicateID, bool granted) const;

    ServerContext& context_;
    std::string profileID_;
    std::unordered_map<std::string, BookmarkStore::Bookmark> bookmarks_;
    std::unordered_set<std::string> hidden_;
    std::unordered_map<std::string, std::string> responses_;
};

} // namespace server
