#pragma once

#include <string>

namespace platform {

// A Google account signed in on the device.
struct GoogleUser {
    std::string userID;
    std::string email;
    std::string name;
    // The OAuth access token the account hands to this application.
    std::string accessToken;
};

} // namespace platform
