#pragma once

#include <cstdint>

namespace platform {

// The orientations a controller supports; a bit set with the platform's values.
enum class InterfaceOrientationMask : uint32_t {
    Portrait = 1u << 1,
    LandscapeLeft = 1u << 4,
    LandscapeRight = 1u << 3,
    PortraitUpsideDown = 1u << 2,
    Landscape = LandscapeLeft | LandscapeRight,
    All = Portrait | Landscape | PortraitUpsideDown,
    AllButUpsideDown = Portrait | Landscape,
};

} // namespace platform
