#pragma once

#include <cstdint>

namespace platform {

// Whether the application may use the camera or the photo library, with the platform's values.
enum class MediaAuthorizationStatus : int64_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

} // namespace platform
