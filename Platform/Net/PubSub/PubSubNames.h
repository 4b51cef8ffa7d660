#pragma once

#include "Platform/Foundation/JSONView.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names the service accepts for channels, channel groups and clients.
class PubSubNames {
public:
    static constexpr size_t kMaximumLength = 92;
    static constexpr std::string_view kPresenceSuffix = "-pnpres";

    // 1 to 92 characters of UTF-8 without "," ":" "*" "/" "\", spaces or control characters.
    static bool isValidName(std::string_view name);
    // 1 to 92 characters of UTF-8 without control characters.
    static bool isValidUUID(std::string_view uuid);

    static bool isPresenceName(std::string_view name);
    // The name without its "-pnpres".
    static std::string_view baseName(std::string_view name);
    // The texts of the array at `key` in an answer; a missing key, another type or an item that
    // is not text gives none.
    static std::vector<std::string> namesAt(JSONView object, std::string_view key);
};

} // namespace platform
