#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace server {

class ServerDatabase;

// A member's standing towards an item that answers back: an event's invitation or attendance,
// a syndicate's access request, a job application.
class ResponseStore {
public:
    explicit ResponseStore(ServerDatabase& database) : database_(database) {}

    std::optional<std::string> state(const std::string& profileID, const std::string& itemID);
    void setState(const std::string& profileID, const std::string& itemID,
                  const std::string& state);
    std::unordered_map<std::string, std::string> states(const std::string& profileID);

private:
    ServerDatabase& database_;
};

} // namespace server
