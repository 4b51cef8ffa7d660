#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <string>

namespace platform {

// Errors the publish/subscribe client raises itself; transport and HTTP status errors keep the
// HTTP layer's domains.
inline constexpr const char* kPubSubErrorDomain = "com.quovana.pubsub";
inline constexpr int64_t kPubSubErrorInvalidConfiguration = 1;
inline constexpr int64_t kPubSubErrorMissingPublishKey = 2;
inline constexpr int64_t kPubSubErrorInvalidName = 3;
inline constexpr int64_t kPubSubErrorMalformedAnswer = 4;
inline constexpr int64_t kPubSubErrorMalformedMessage = 5;
inline constexpr int64_t kPubSubErrorUnknownChannel = 6;
inline constexpr int64_t kPubSubErrorTooManyChannels = 7;

class PubSubError {
public:
    static QVError withCode(int64_t code, const std::string& description);
};

} // namespace platform
