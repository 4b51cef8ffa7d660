#pragma once

#include <string>

// What a Google sign-in hands the server: the account's OAuth access token. Never logged.
class QVGoogleAuthorizationInfo {
public:
    std::string token;
};
