#pragma once

#include "Platform/UI/Rect.h"
#include "Platform/UI/TransitionContextKey.h"

#include <memory>

namespace platform {

class View;
class ViewController;

// What a custom transition animator is handed: the view the transition happens in, the two
// controllers and their views, and the call that ends the transition.
class ViewControllerContextTransitioning {
public:
    virtual ~ViewControllerContextTransitioning() = default;

    virtual std::shared_ptr<View> containerView() const = 0;
    virtual std::shared_ptr<ViewController>
    viewControllerForKey(TransitionContextKey key) const = 0;
    virtual std::shared_ptr<View> viewForKey(TransitionContextKey key) const = 0;
    virtual Rect
    initialFrameForViewController(const std::shared_ptr<ViewController>& controller) const = 0;
    virtual Rect
    finalFrameForViewController(const std::shared_ptr<ViewController>& controller) const = 0;
    virtual bool isAnimated() const = 0;
    virtual bool isInteractive() const = 0;
    virtual bool transitionWasCancelled() const = 0;
    // Ends the transition; false puts the "from" side back. Later calls do nothing.
    virtual void completeTransition(bool didComplete) = 0;
};

} // namespace platform
