#pragma once

#include <cstdint>

namespace platform {

// The directions a swipe may take; a bit set, with the platform's values.
enum class SwipeGestureRecognizerDirection : uint64_t {
    Right = 1u << 0,
    Left = 1u << 1,
    Up = 1u << 2,
    Down = 1u << 3,
};

constexpr SwipeGestureRecognizerDirection operator|(SwipeGestureRecognizerDirection a,
                                                    SwipeGestureRecognizerDirection b) {
    return static_cast<SwipeGestureRecognizerDirection>(static_cast<uint64_t>(a) |
                                                        static_cast<uint64_t>(b));
}

constexpr bool contains(SwipeGestureRecognizerDirection set,
                        SwipeGestureRecognizerDirection direction) {
    return (static_cast<uint64_t>(set) & static_cast<uint64_t>(direction)) != 0;
}

} // namespace platform
