#pragma once

#include <memory>

namespace platform {

class TabBarController;
class ViewController;

// Asked before, and told after, the member selects a tab; selections made in code pass by it.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;

    virtual bool tabBarControllerShouldSelectViewController(
        [[maybe_unused]] const std::shared_ptr<TabBarController>& tabBarController,
        [[maybe_unused]] const std::shared_ptr<ViewController>& viewController) {
        return true;
    }
    virtual void tabBarControllerDidSelectViewController(
        [[maybe_unused]] const std::shared_ptr<TabBarController>& tabBarController,
        [[maybe_unused]] const std::shared_ptr<ViewController>& viewController) {}
};

} // namespace platform
