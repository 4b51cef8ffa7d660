/*
 * Answers an animator's questions about one transition from values fixed at construction, and
 * passes the animator's verdict on to the stored completion. Both controllers are held strongly,
 * so they live at least as long as the context. The queries are const; completeTransition is what
 * changes state.
 */
#include "Platform/UI/TransitionContext.h"

#include "Platform/UI/View.h"
#include "Platform/UI/ViewController.h"

namespace platform {

TransitionContext::TransitionContext(std::shared_ptr<View> containerView,
                                     std::shared_ptr<ViewController> from,
                                     std::shared_ptr<ViewController> to, Rect finalFrame,
                                     bool animated, std::function<void(bool)> completion)
    : containerView_(std::move(containerView)), from_(std::move(from)), to_(std::move(to)),
      finalFrame_(finalFrame), animated_(animated), completion_(std::move(completion)) {}

std::shared_ptr<ViewController>
TransitionContext::viewControllerForKey(TransitionContextKey key) const {
    return key == TransitionContextKey::From ? from_ : to_;
}

std::shared_ptr<View> TransitionContext::viewForKey(TransitionContextKey key) const {
    const auto& controller = key == TransitionContextKey::From ? from_ : to_;
    return controller ? controller->view() : nullptr;
}

Rect TransitionContext::initialFrameForViewController(
    const std::shared_ptr<ViewController>& controller) const {
    // The start of the leaving controller and the end of the arriving one share a single
    // rectangle. The null test keeps a null argument from matching a null from_.
    if (controller && controller == from_) return finalFrame_;
    return Rect::zero();
}

Rect TransitionContext::finalFrameForViewController(
    const std::shared_ptr<ViewController>& controller) const {
    if (controller && controller == to_) return finalFrame_;
    return Rect::zero();
}

void TransitionContext::completeTransition(bool didComplete) {
    if (!completion_) return;
    cancelled_ = !didComplete;
    // Moved out and emptied before the call, so a nested completeTransition returns at the guard
    // above. cancelled_ is already set, so the callback can read it.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    completion(didComplete);
}

} // namespace platform
