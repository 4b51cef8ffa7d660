#pragma once

#include <memory>

namespace platform {

class ViewController;

// Told about every controller that ends an appearance or a disappearance, just before the
// controller's own viewDidAppear / viewDidDisappear runs.
class ViewControllerAppearanceObserver {
public:
    virtual ~ViewControllerAppearanceObserver() = default;

    virtual void viewControllerDidAppear(const std::shared_ptr<ViewController>& controller) = 0;
    virtual void viewControllerDidDisappear(const std::shared_ptr<ViewController>& controller) = 0;
};

} // namespace platform
