#pragma once

#include "Platform/UI/NavigationControllerOperation.h"

#include <memory>

namespace platform {

class NavigationController;
class ViewController;
class ViewControllerAnimatedTransitioning;

// Told before and after a navigation controller shows a controller (after every push and pop,
// and when it first appears), and asked for a custom animation of each animated push and pop.
class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;

    virtual void navigationControllerWillShowViewControllerAnimated(
        [[maybe_unused]] const std::shared_ptr<NavigationController>& navigationController,
        [[maybe_unused]] const std::shared_ptr<ViewController>& viewController,
        [[maybe_unused]] bool animated) {}
    virtual void navigationControllerDidShowViewControllerAnimated(
        [[maybe_unused]] const std::shared_ptr<NavigationController>& navigationController,
        [[maybe_unused]] const std::shared_ptr<ViewController>& viewController,
        [[maybe_unused]] bool animated) {}
    // Empty for the standard animation.
    virtual std::shared_ptr<ViewControllerAnimatedTransitioning>
    navigationControllerAnimationControllerForOperationFromViewControllerToViewController(
        [[maybe_unused]] const std::shared_ptr<NavigationController>& navigationController,
        [[maybe_unused]] NavigationControllerOperation operation,
        [[maybe_unused]] const std::shared_ptr<ViewController>& fromViewController,
        [[maybe_unused]] const std::shared_ptr<ViewController>& toViewController) {
        return nullptr;
    }
};

} // namespace platform
