/*
 * Holds one current state per member and item, as text that is stored and returned without
 * interpretation. setState() overwrites, so no earlier states are kept.
 */
#include "Server/Store/ResponseStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

std::optional<std::string> ResponseStore::state(const std::string& profileID,
                                                const std::string& itemID) {
    auto row = database_.queryOne("SELECT state FROM responses WHERE profile_id = ? AND "
                                  "item_id = ?",
                                  {profileID, itemID});
    // No row means the member has not responded yet, which differs from any stored state.
    if (!row) return std::nullopt;
    return row->text(0);
}

void ResponseStore::setState(const std::string& profileID, const std::string& itemID,
                             const std::string& state) {
    // Works for first and later responses alike; the previous state isn't consulted, so rules
    // about allowed changes belong to the caller.
    database_.execute("INSERT OR REPLACE INTO responses (profile_id, item_id, state, updated) "
                      "VALUES (?, ?, ?, ?)",
                      {profileID, itemID, state, ServerTime::now()});
}

std::unordered_map<std::string, std::string> ResponseStore::states(const std::string& profileID) {
    std::unordered_map<std::string, std::string> states;
    // Fetches everything in one query, which spares callers a state() call per item; items without
    // a response are absent from the map.
    for (const auto& row : database_.query("SELECT item_id, state FROM responses WHERE "
                                           "profile_id = ?",
                                           {profileID}))
        states.emplace(row.text(0), row.text(1));
    return states;
}

} // namespace server
