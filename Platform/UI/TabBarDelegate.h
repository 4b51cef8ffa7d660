#pragma once

#include <memory>

namespace platform {

class TabBar;
class TabBarItem;

// Told when the member taps an item of a tab bar.
class TabBarDelegate {
public:
    virtual ~TabBarDelegate() = default;

    virtual void tabBarDidSelectItem(TabBar& tabBar, const std::shared_ptr<TabBarItem>& item) = 0;
};

} // namespace platform
