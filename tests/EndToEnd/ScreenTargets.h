#pragma once

#include "Platform/UI/Point.h"
#include "Platform/UI/Rect.h"

#include <optional>
#include <string>

namespace endtoend {

// Where on the screen a member would put a finger to reach what shows a text. Main thread only.
class ScreenTargets {
public:
    // A view counts when a member sees it: inside what its clipping ancestors show and not covered
    // at its centre.

    // The centre, in screen points, of the front-most such view that shows the text: a label's
    // text, a button's title, a text field's text or, while empty, its placeholder, a tab's
    // title. Empty when nothing on screen shows it.
    static std::optional<platform::Point> centreOfViewShowing(const std::string& text);
    // The centre of the front-most such text field; empty when none is on screen.
    static std::optional<platform::Point> centreOfTextField();
    // The frame, in screen points, of the front-most such view that shows the named image: an
    // image view, or a tab of the tab bar; empty when none does.
    static std::optional<platform::Rect> frameOfViewShowingImage(const std::string& name);
    // The same, counting a view that something in front covers at its centre (a popover over a
    // row): where to scroll the view out from under it.
    static std::optional<platform::Rect>
    frameOfViewShowingImageEvenIfCovered(const std::string& name);
};

} // namespace endtoend
