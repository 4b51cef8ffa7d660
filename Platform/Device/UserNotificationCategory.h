#pragma once

#include "Platform/Device/UserNotificationAction.h"

#include <string>
#include <vector>

namespace platform {

// A kind of notification the server names in a payload, with the actions shown for it where
// there is room for all of them (default) and where there is room for two (minimal).
struct UserNotificationCategory {
    std::string identifier;
    std::vector<UserNotificationAction> defaultActions;
    std::vector<UserNotificationAction> minimalActions;

    friend bool operator==(const UserNotificationCategory&,
                           const UserNotificationCategory&) = default;
};

} // namespace platform
