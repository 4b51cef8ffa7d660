#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server {

class ServerDatabase;

// Signed-in sessions. The token is handed to the client once and kept only as its digest; each
// session also carries the member's key and client identifier at the publish/subscribe service.
class SessionStore {
public:
    struct Session {
        std::string profileID;
        std::string authKey;
        std::string clientUUID;
    };

    explicit SessionStore(ServerDatabase& database) : database_(database) {}

    // A new session for the member; returns its token.
    std::string create(const std::string& profileID);
    std::optional<Session> find(const std::string& token);
    std::vector<Session> all();
    // Returns the session that ended, if there was one.
    std::optional<Session> remove(const std::string& token);
    // Ends every session of the member but the one of `keptToken`; returns those that ended.
    std::vector<Session> removeOthers(const std::string& profileID, const std::string& keptToken);

private:
    ServerDatabase& database_;
};

} // namespace server
