#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One non-fatal error as the crash reporter keeps it, already redacted.
struct CrashReport {
    std::string date;
    std::optional<std::string> userIdentifier;
    std::string domain;
    int64_t code = 0;
    std::map<std::string, std::string> userInfo;
    std::map<std::string, std::string> additionalUserInfo;
    // The log lines written before the report, oldest first.
    std::vector<std::string> breadcrumbs;

    bool operator==(const CrashReport&) const = default;
};

} // namespace platform
