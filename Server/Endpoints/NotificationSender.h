#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace server {

class ServerContext;

// Keeps a notification for the member and publishes it on their "notifications" channel.
class NotificationSender {
public:
    explicit NotificationSender(ServerContext& context) : context_(context) {}

    void send(const std::string& profileID, const std::string& audience,
              const nlohmann::json& record);

private:
    ServerContext& context_;
};

} // namespace server
