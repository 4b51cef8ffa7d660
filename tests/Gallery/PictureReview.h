#pragma once

#include "Platform/UI/Rect.h"

#include <string>
#include <vector>

namespace platform {
class View;
}

namespace gallerytest {

// What a person sees at once on the screen as it is drawn, read from the views the picture is
// drawn from: a one-line text cut short although its container has room for all of it, a text of
// several lines without the height for them, text drawn over other text with nothing opaque
// between them, text under the status bar, a text, picture or control that leaves the screen or
// a container that clips nothing, and a blank band between a navigation bar and the first row of
// a list resting at its top. Bars and effect views count as opaque: they blur what lies behind
// them. Main thread only.
class PictureReview {
public:
    // One line per fault, naming the texts or the list; empty when the screen shows none.
    static std::vector<std::string> faults();
    // Where `rect` of the view lies on the screen, whichever window holds it.
    static platform::Rect onScreen(const platform::View& view, const platform::Rect& rect);

    // A list's first row may start this far below its bar (a section's own top margin).
    static constexpr double kBlankBandLimit = 24;
};

} // namespace gallerytest
