/*
 * Creates, finds and ends sessions in the sessions table. A token is turned into its digest before
 * each lookup, so the plain token cannot be read back from the table after create() returns it.
 * The queries select profile_id, auth_key and client_uuid in the order of Session's fields, which
 * are filled by position.
 */
#include "Server/Store/SessionStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Security/TokenDigest.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

// The member must already have a row in members, or the foreign key refuses the insert and this
// throws. A profile ID must hold no "-" of its own, because the listener cuts at the first one.
std::string SessionStore::create(const std::string& profileID) {
    std::string token = SecureRandom::hex(32);
    // The presence listener takes the part before the first "-" as the member.
    std::string clientUUID = profileID + "-" + SecureRandom::hex(6);
    database_.execute(
        "INSERT INTO sessions (token_digest, profile_id, auth_key, client_uuid, "
        "created) VALUES (?, ?, ?, ?, ?)",
        {TokenDigest::of(token), profileID, SecureRandom::hex(16), clientUUID, ServerTime::now()});
    return token;
}

std::optional<SessionStore::Session> SessionStore::find(const std::string& token) {
    auto row = database_.queryOne("SELECT profile_id, auth_key, client_uuid FROM sessions "
                                  "WHERE token_digest = ?",
                                  {TokenDigest::of(token)});
    if (!row) return std::nullopt;
    return Session{row->text(0), row->text(1), row->text(2)};
}

std::vector<SessionStore::Session> SessionStore::all() {
    std::vector<Session> sessions;
    for (const auto& row : database_.query("SELECT profile_id, auth_key, client_uuid FROM sessions "
                                           "ORDER BY created",
                                           {}))
        sessions.push_back({row.text(0), row.text(1), row.text(2)});
    return sessions;
}

std::optional<SessionStore::Session> SessionStore::remove(const std::string& token) {
    // Read before the delete, since the row's data is gone afterwards.
    auto session = find(token);
    if (session)
        database_.execute("DELETE FROM sessions WHERE token_digest = ?", {TokenDigest::of(token)});
    return session;
}

// The select and the delete share one condition and must change together, or the returned list
// would not match the deleted rows. A `keptToken` matching no session ends all of the member's
// sessions.
std::vector<SessionStore::Session> SessionStore::removeOthers(const std::string& profileID,
                                                              const std::string& keptToken) {
    std::vector<Session> ended;
    for (const auto& row : database_.query("SELECT profile_id, auth_key, client_uuid FROM sessions "
                                           "WHERE profile_id = ? AND token_digest <> ?",
                                           {profileID, TokenDigest::of(keptToken)}))
        ended.push_back({row.text(0), row.text(1), row.text(2)});
    database_.execute("DELETE FROM sessions WHERE profile_id = ? AND token_digest <> ?",
                      {profileID, TokenDigest::of(keptToken)});
    return ended;
}

} // namespace server
