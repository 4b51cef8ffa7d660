#pragma once

#include "Platform/UI/MediaTimingFunction.h"

#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace platform {

// A basic animation of one numeric layer property ("opacity", "strokeEnd",
// "transform.rotation.z", ...). Headless, it completes at once: a layer records it and, unless it
// repeats forever, drops it and tells `didStop` (finished) on the next main-queue turn. One that
// fills forwards and is not removed on completion stays, holding its end value, until removed.
enum class LayerFillMode { Removed, Forwards };

struct LayerAnimation {
    static constexpr double kRepeatForever = std::numeric_limits<double>::infinity();

    std::string keyPath;
    std::optional<double> fromValue;
    std::optional<double> toValue;
    double duration = 0.25;
    MediaTimingFunction timingFunction;
    double repeatCount = 0;
    bool removedOnCompletion = true;
    LayerFillMode fillMode = LayerFillMode::Removed;
    std::function<void(bool finished)> didStop;
};

} // namespace platform
