#include "Server/Store/SessionStore.h"

#include "Server/Core/ServerTime.h"
#include "Server/Security/SecureRandom.h"
#include "Server/Security/TokenDigest.h"
#include "Server/Store/ServerDatabase.h"

namespace server {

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

void SessionStore::remove(const std::string& token) {
    database_.execute("DELETE FROM sessions WHERE token_digest = ?", {TokenDigest::of(token)});
}

void SessionStore::removeOthers(const std::string& profileID, const std::string& keptToken) {
    database_.execute("DELETE FROM sessions WHERE profile_id = ? AND token_digest <> ?",
                      {profileID, TokenDigest::of(keptToken)});
}

} // namespace server
