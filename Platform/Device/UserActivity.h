#pragma once

#include "Platform/Foundation/URL.h"

#include <optional>
#include <string>

namespace platform {

// The activity type of a web page handed to the application (a universal link).
inline constexpr const char* NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

// Something the member was doing elsewhere that the application is asked to continue.
struct UserActivity {
    std::string activityType;
    std::optional<URL> webpageURL;
};

} // namespace platform
