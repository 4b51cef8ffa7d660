#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

inline constexpr const char* kQVApplicationErrorDomain = "com.quovana.error";

namespace ApplicationErrors {

// An application-domain error whose user info holds only the message, when there is one.
QVError errorWithCodeAndMessage(int64_t code, const std::optional<std::string>& message);

// A copy of `userInfo`; the message becomes the description only when the user info has none.
QVError errorWithCodeMessageUserInfo(int64_t code, const std::optional<std::string>& message,
                                     const std::map<std::string, std::string>& userInfo);

} // namespace ApplicationErrors
