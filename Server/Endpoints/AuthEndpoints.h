#pragma once

#include "Server/Security/PasswordHasher.h"

#include <mutex>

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
    // A digest of no one's password, at the count of new passwords.
    const PasswordHasher::Digest& unknownAccountDigest();

    ServerContext& context_;
    std::once_flag unknownAccountOnce_;
    PasswordHasher::Digest unknownAccountDigest_;
};

} // namespace server
