/*
 * Declares the record of one non-interactive transition: the container view, the two controllers,
 * the final frame and the callback that ends it. Everything but the callback and the cancelled
 * flag keeps its constructed value.
 */
#pragma once

#include "Platform/UI/ViewControllerContextTransitioning.h"

#include <functional>
#include <memory>

namespace platform {

// The context a container hands to a custom animator. The first completeTransition call runs
// the container's completion; the container reads the frames it set here.
class TransitionContext : public ViewControllerContextTransitioning {
public:
    TransitionContext(std::shared_ptr<View> containerView, std::shared_ptr<ViewController> from,
                      std::shared_ptr<ViewController> to, Rect finalFrame, bool animated,
                      std::function<void(bool didComplete)> completion);

    std::shared_ptr<View> containerView() const override { return containerView_; }
    std::shared_ptr<ViewController> viewControllerForKey(TransitionContextKey key) const override;
    // Null when the controller for the key is null.
    std::shared_ptr<View> viewForKey(TransitionContextKey key) const override;
    Rect
    initialFrameForViewController(const std::shared_ptr<ViewController>& controller) const override;
    Rect
    finalFrameForViewController(const std::shared_ptr<ViewController>& controller) const override;
    bool isAnimated() const override { return animated_; }
    bool isInteractive() const override { return false; }
    bool transitionWasCancelled() const override { return cancelled_; }
    void completeTransition(bool didComplete) override;

private:
    std::shared_ptr<View> containerView_;
    std::shared_ptr<ViewController> from_;
    std::shared_ptr<ViewController> to_;
    Rect finalFrame_;
    bool animated_;
    // False until completeTransition(false) runs, so a transition under way reads as not
    // cancelled.
    bool cancelled_ = false;
    // Also marks the transition as open: once it is empty, further completeTransition calls change
    // nothing, cancelled_ included.
    std::function<void(bool)> completion_;
};

} // namespace platform
