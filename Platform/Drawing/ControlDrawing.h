#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class PageControl;
class SegmentedControl;
class Switch;

// The standard controls that draw themselves rather than through subviews, in their own
// coordinates.
class ControlDrawing {
public:
    // A rounded track, green (or the on tint) when on, and the round thumb at the on or off end.
    static void drawSwitch(cairo_t* context, const Switch& control);
    // A tinted outline split into segments; the selected one is filled, its title white.
    static void drawSegmentedControl(cairo_t* context, const SegmentedControl& control);
    // The page dots, centred; the current page's dot stands out.
    static void drawPageControl(cairo_t* context, const PageControl& control);
};

} // namespace platform
