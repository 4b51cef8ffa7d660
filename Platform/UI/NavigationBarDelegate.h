#pragma once

#include <memory>

namespace platform {

class NavigationBar;
class NavigationItem;

// Asked by a navigation bar when its back button is tapped.
class NavigationBarDelegate {
public:
    virtual ~NavigationBarDelegate() = default;

    // True lets the bar drop its top item itself; a navigation controller pops its top
    // controller instead (which updates the bar) and answers false.
    virtual bool navigationBarShouldPopItem(NavigationBar& navigationBar,
                                            const std::shared_ptr<NavigationItem>& item) = 0;
};

} // namespace platform
