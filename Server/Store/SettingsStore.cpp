/*
 * Reads and writes members' settings as code and value pairs, directly through the shared
 * database.
 */
#include "Server/Store/SettingsStore.h"

#include "Server/Store/ServerDatabase.h"

namespace server {

std::map<std::string, std::string> SettingsStore::values(const std::string& profileID) {
    std::map<std::string, std::string> values;
    for (const auto& row :
         database_.query("SELECT code, value FROM settings WHERE profile_id = ?", {profileID}))
        values.emplace(row.text(0), row.text(1));
    return values;
}

void SettingsStore::setValue(const std::string& profileID, const std::string& code,
                             const std::string& value) {
    // The primary key is (profile_id, code), so a second value for the same code replaces the
    // first; the member must exist.
    database_.execute("INSERT OR REPLACE INTO settings (profile_id, code, value) VALUES (?, ?, ?)",
                      {profileID, code, value});
}

} // namespace server
