#pragma once

#include "Platform/Device/GoogleUser.h"

#include <optional>
#include <string>

namespace server {

// Stands in for asking Google whose account an access token opens: the server takes a new
// member's name, e-mail address and picture from Google's answer, never from the client. It
// knows the accounts the client's Google stand-in offers.
class GoogleTokenInfo {
public:
    static std::optional<platform::GoogleUser> accountForAccessToken(const std::string& token);
};

} // namespace server
