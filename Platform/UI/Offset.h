#pragma once

namespace platform {

// A shift by some points across and down.
struct Offset {
    double horizontal = 0;
    double vertical = 0;

    friend constexpr bool operator==(const Offset&, const Offset&) = default;
};

} // namespace platform
