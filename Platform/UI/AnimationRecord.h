#pragma once

#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class View;

// One view animation or transition as it was asked for.
struct AnimationRecord {
    enum class Kind { Animation, Transition, Keyframes };
    // One keyframe of a keyframe animation, in fractions of the whole duration.
    struct Keyframe {
        double relativeStartTime = 0;
        double relativeDuration = 0;

        friend bool operator==(const Keyframe&, const Keyframe&) = default;
    };

    Kind kind = Kind::Animation;
    double duration = 0;
    double delay = 0;
    AnimationOptions options = AnimationOptions::None;
    std::optional<AnimationSpring> spring;
    // The view of a transition.
    std::weak_ptr<View> view;
    // Whether animations were enabled at the time (the final state is applied either way).
    bool animationsEnabled = true;
    // The keyframes of a keyframe animation, in the order they were added.
    std::vector<Keyframe> keyframes;
};

} // namespace platform
