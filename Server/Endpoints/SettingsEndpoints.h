#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace server {

class ApiRouter;
class ApiRequest;
class ServerContext;

// The member's settings, the server configuration (with the messenger's), password changes,
// phone confirmation and log uploads.
class SettingsEndpoints {
public:
    static constexpr size_t kMaximumLogBytes = 8 * 1024 * 1024;
    static constexpr int64_t kConfirmationLifetime = 10 * 60 * 1000000ll;
    static constexpr int64_t kConfirmationAttempts = 5;

    explicit SettingsEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

    // What the member's client needs to reach the publish/subscribe service.
    static nlohmann::json messengerConfiguration(ServerContext& context, ApiRequest& request);

private:
    void addPhoneRoutes(ApiRouter& router);
    static std::string phoneNumber(ApiRequest& request);

    ServerContext& context_;
};

} // namespace server
