#pragma once

#include "Platform/Foundation/URL.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Why the application was launched: a URL another application opened (with that application's
// identifier and annotation) or a remote notification the member tapped. Empty for a plain launch.
struct LaunchOptions {
    std::optional<URL> url;
    std::string sourceApplication;
    std::any annotation;
    // The notification's whole payload ("aps" and the application's own keys).
    std::shared_ptr<const nlohmann::json> remoteNotification;
};

} // namespace platform
