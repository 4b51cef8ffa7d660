#pragma once

#include "Platform/UI/AnimationOptions.h"
#include "Platform/UI/AnimationSpring.h"

#include <memory>
#include <optional>

namespace platform {

class View;

// One view animation or transition as it was asked for.
struct AnimationRecord {
    enum class Kind { Animation, Transition };

    Kind kind = Kind::Animation;
    double duration = 0;
    double delay = 0;
    AnimationOptions options = AnimationOptions::None;
    std::optional<AnimationSpring> spring;
    // The view of a transition.
    std::weak_ptr<View> view;
    // Whether animations were enabled at the time (the final state is applied either way).
    bool animationsEnabled = true;
};

} // namespace platform
