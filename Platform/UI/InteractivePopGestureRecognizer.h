#pragma once

#include "Platform/UI/ScreenEdgePanGestureRecognizer.h"

#include <functional>

namespace platform {

// The edge swipe of a navigation controller, on the controller's view. It starts with one target,
// the controller's own action, which pops the top controller (animated) when the swipe ends; a
// cancelled swipe pops nothing. Screens may remove every target and add their own. Without a
// delegate it begins only when there is a controller to pop back to; a delegate decides instead.
class InteractivePopGestureRecognizer : public ScreenEdgePanGestureRecognizer {
public:
    explicit InteractivePopGestureRecognizer(std::function<bool()> canPop);

    void touchesBegan(const Touches& touches) override;

private:
    std::function<bool()> canPop_;
};

} // namespace platform
