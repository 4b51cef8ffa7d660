/*
 * Gives each control event its own bit, so that one value can name several events, joined with |
 * and tested with &.
 */
#pragma once

#include <cstdint>

namespace platform {

// The events a control sends to its targets; a bit set.
enum class ControlEvents : uint32_t {
    None = 0,
    TouchDown = 1u << 0,
    TouchDownRepeat = 1u << 1,
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchDragEnter = 1u << 4,
    TouchDragExit = 1u << 5,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    PrimaryActionTriggered = 1u << 13,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,
    // Covers bits 0 to 11, so ValueChanged (bit 12) and PrimaryActionTriggered (bit 13) fall
    // outside it.
    AllTouchEvents = 0x00000FFFu,
    AllEditingEvents = 0x000F0000u,
    AllEvents = 0xFFFFFFFFu,
};

constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// The result must be compared with None, as a scoped enum doesn't convert to bool.
constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

} // namespace platform
