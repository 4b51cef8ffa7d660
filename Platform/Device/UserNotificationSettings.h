#pragma once

#include "Platform/Device/UserNotificationCategory.h"

#include <cstdint>
#include <vector>

namespace platform {

// How the application may notify the member (a mask of the types) and its notification
// categories.
struct UserNotificationSettings {
    static constexpr uint64_t TypeNone = 0;
    static constexpr uint64_t TypeBadge = 1 << 0;
    static constexpr uint64_t TypeSound = 1 << 1;
    static constexpr uint64_t TypeAlert = 1 << 2;

    uint64_t types = TypeNone;
    std::vector<UserNotificationCategory> categories;

    friend bool operator==(const UserNotificationSettings&,
                           const UserNotificationSettings&) = default;
};

} // namespace platform
