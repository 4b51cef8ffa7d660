#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kQVRequestErrorDomain = "com.quovana.request";
// A placeholder value was missing, or would have left its path segment.
inline constexpr int64_t kQVRequestInvalidPathComponentError = 1;

// Fills the "%@" placeholders of an endpoint path, in order. A value before "?" becomes one
// percent-encoded path segment; a value after it one percent-encoded query value. A path value
// that is empty, "." or ".." or holds "/" is refused, so no identifier can point a call at
// another path.
class QVRequestPath {
public:
    static constexpr std::string_view kPlaceholder = "%@";

    struct Result {
        std::string path;
        // Set instead of a path when a value is refused or the count does not match.
        std::optional<QVError> error;
    };

    static Result format(std::string_view pathTemplate, const std::vector<std::string>& values);
};
