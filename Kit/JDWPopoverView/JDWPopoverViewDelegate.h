#pragma once

#include "Platform/UI/Point.h"

class JDWPopoverView;

// Told about every touch test of the container that reaches the popover, inside it or not, so the
// owner can dismiss it. The point is in the popover's coordinates.
class JDWPopoverViewDelegate {
public:
    virtual ~JDWPopoverViewDelegate() = default;

    virtual void popoverViewTouchedAtPoint([[maybe_unused]] JDWPopoverView& popoverView,
                                           [[maybe_unused]] platform::Point point) {}
};
