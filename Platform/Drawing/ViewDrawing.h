#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class View;

// Draws a view and everything in it, in its superview's coordinates: its layer's appearance
// around what its kind shows, its own drawRect, its free-standing sublayers, then its subviews
// back to front and whatever its kind draws over them.
class ViewDrawing {
public:
    static void drawView(cairo_t* context, const View& view);
};

} // namespace platform
