#pragma once

#include "Platform/UI/TabBarDelegate.h"
#include "Platform/UI/ViewController.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

class TabBar;
class TabBarControllerDelegate;

// Shows one of its controllers at a time over a tab bar with their tab bar items. Switching tabs
// is not animated: old willDisappear, new willAppear, (layout), old didDisappear, new didAppear,
// all before the call returns. A tap on the selected tab of a navigation controller pops it to
// its root.
class TabBarController : public ViewController, public TabBarDelegate {
public:
    static constexpr size_t kNotFound = std::numeric_limits<size_t>::max();

    TabBarController();
    ~TabBarController() override;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
        return controllers_;
    }
    // The selection stays on the same controller when it is still there, else the first.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers,
                            bool animated = false);
    // kNotFound without controllers.
    size_t selectedIndex() const;
    void setSelectedIndex(size_t index);
    std::shared_ptr<ViewController> selectedViewController() const { return selected_; }
    void setSelectedViewController(const std::shared_ptr<ViewController>& viewController);

    void setDelegate(std::weak_ptr<TabBarControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    const std::shared_ptr<TabBar>& tabBar() const { return tabBar_; }
    // Shows the children's tab bar items again (after one of them replaced its item).
    void refreshTabBarItems();

    void loadView() override;
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
    void tabBarDidSelectItem(TabBar& tabBar, const std::shared_ptr<TabBarItem>& item) override;

protected:
    void beginChildAppearanceTransitions(bool isAppearing, bool animated) override;
    void endChildAppearanceTransitions() override;

private:
    void select(const std::shared_ptr<ViewController>& controller);
    void layoutContainer();

    std::vector<std::shared_ptr<ViewController>> controllers_;
    std::shared_ptr<ViewController> selected_;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
    std::shared_ptr<TabBar> tabBar_;
};

} // namespace platform
