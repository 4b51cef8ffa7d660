#pragma once

namespace platform {

// A width and a height, in points. Negative values are allowed, as the platform allows them.
struct Size {
    double width = 0;
    double height = 0;

    static constexpr Size zero() { return {}; }

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

} // namespace platform
