#pragma once

#include <map>
#include <string>

namespace server {

class ServerDatabase;

// The values a member chose for their settings; a setting without one has its default.
class SettingsStore {
public:
    explicit SettingsStore(ServerDatabase& database) : database_(database) {}

    std::map<std::string, std::string> values(const std::string& profileID);
    void setValue(const std::string& profileID, const std::string& code, const std::string& value);

private:
    ServerDatabase& database_;
};

} // namespace server
