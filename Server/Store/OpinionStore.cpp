/*
 * Records a member's dislikes and reports, and lists the items they touch.
 */
#include "Server/Store/OpinionStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

void OpinionStore::record(const std::string& profileID, const std::string& itemID,
                          const std::string& kind, const std::optional<std::string>& comment) {
    // A replaced row is written anew, so leaving out the comment clears an earlier one and the
    // created time moves to now.
    database_.execute(
        "INSERT OR REPLACE INTO opinions (profile_id, item_id, kind, comment, "
        "created) VALUES (?, ?, ?, ?, ?)",
        {profileID, itemID, kind, ServerDatabase::nullable(comment), ServerTime::now()});
}

std::unordered_set<std::string> OpinionStore::hiddenItems(const std::string& profileID) {
    std::unordered_set<std::string> items;
    // The kind isn't filtered: one dislike or one report is enough to hide an item.
    for (const auto& row :
         database_.query("SELECT DISTINCT item_id FROM opinions WHERE profile_id = ?", {profileID}))
        items.insert(row.text(0));
    return items;
}

} // namespace server
