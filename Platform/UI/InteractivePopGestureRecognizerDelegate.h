#pragma once

#include <memory>

namespace platform {

class InteractivePopGestureRecognizer;

// Asked whether an edge swipe may begin the interactive pop.
class InteractivePopGestureRecognizerDelegate {
public:
    virtual ~InteractivePopGestureRecognizerDelegate() = default;

    virtual bool gestureRecognizerShouldBegin(
        const std::shared_ptr<InteractivePopGestureRecognizer>& gestureRecognizer) = 0;
};

} // namespace platform
