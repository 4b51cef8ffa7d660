#pragma once

#include <cstdint>

namespace platform {

// Options of view animations and transitions; a bit set. The curve occupies its own field
// (ease-in-out is 0).
enum class AnimationOptions : uint32_t {
    None = 0,
    LayoutSubviews = 1u << 0,
    AllowUserInteraction = 1u << 1,
    BeginFromCurrentState = 1u << 2,
    Repeat = 1u << 3,
    Autoreverse = 1u << 4,
    AllowAnimatedContent = 1u << 5,
    CurveEaseInOut = 0,
    CurveEaseIn = 1u << 16,
    CurveEaseOut = 2u << 16,
    CurveLinear = 3u << 16,
    TransitionCrossDissolve = 5u << 20,
};

constexpr AnimationOptions operator|(AnimationOptions a, AnimationOptions b) {
    return static_cast<AnimationOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr AnimationOptions operator&(AnimationOptions a, AnimationOptions b) {
    return static_cast<AnimationOptions>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

} // namespace platform
