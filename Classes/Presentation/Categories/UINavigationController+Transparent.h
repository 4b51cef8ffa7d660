#pragma once

#include <memory>

namespace platform {
class NavigationController;
}

namespace TransparentNavigation {

// The screen shows through the bar: no background, no hairline under it, nothing behind it.
void makeNavigationBarTransparent(
    const std::shared_ptr<platform::NavigationController>& navigation);

} // namespace TransparentNavigation
