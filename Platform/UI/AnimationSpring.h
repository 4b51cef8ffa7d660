#pragma once

namespace platform {

// The spring of a spring animation: damping ratio (1 = no overshoot) and initial velocity.
struct AnimationSpring {
    double damping = 1;
    double velocity = 0;

    friend constexpr bool operator==(const AnimationSpring&, const AnimationSpring&) = default;
};

} // namespace platform
