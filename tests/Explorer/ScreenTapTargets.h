#pragma once

#include "tests/Explorer/TapTarget.h"

#include <memory>
#include <vector>

namespace platform {
class Window;
} // namespace platform

// Finds what a member can tap on the screen as it is, from the view tree: each enabled control
// (a segmented control's segments one by one), each row and collection item, each tab, each view
// that takes taps through a recognizer, and, while an alert is up, only its actions. A target
// counts when a finger at its point reaches it: on screen, inside what clips it, not covered and
// not under the keyboard. Main thread only.
class ScreenTapTargets {
public:
    static std::vector<TapTarget> onScreen();
    // The front-most window that takes a touch at the point (screen points), if any.
    static std::shared_ptr<platform::Window> windowTakingPoint(platform::Point point);
};
