#pragma once

#include <cstdint>

namespace platform {

// The state of a control, for values set per state (a button's title); a bit set where Normal
// is no bit.
enum class ControlState : uint32_t {
    Normal = 0,
    Highlighted = 1u << 0,
    Disabled = 1u << 1,
    Selected = 1u << 2,
};

constexpr ControlState operator|(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr ControlState operator&(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

} // namespace platform
