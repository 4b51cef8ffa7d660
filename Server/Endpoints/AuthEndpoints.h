#pragma once

namespace server {

class ApiRouter;
class ServerContext;

// Signing in by e-mail and password or with the Google stand-in's token, password reset and
// signing out.
class AuthEndpoints {
public:
    explicit AuthEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

private:
    ServerContext& context_;
};

} // namespace server
