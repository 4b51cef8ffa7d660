#pragma once

#include <memory>

namespace platform {

class ViewControllerContextTransitioning;

// A custom animation of a controller transition. animateTransition puts the "to" view into the
// container view, animates, and calls completeTransition on the context when it is done.
class ViewControllerAnimatedTransitioning {
public:
    virtual ~ViewControllerAnimatedTransitioning() = default;

    virtual double transitionDuration(
        const std::shared_ptr<ViewControllerContextTransitioning>& transitionContext) const = 0;
    virtual void animateTransition(
        const std::shared_ptr<ViewControllerContextTransitioning>& transitionContext) = 0;
    virtual void animationEnded([[maybe_unused]] bool transitionCompleted) {}
};

} // namespace platform
