#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class View;

// What each kind of view shows of its own, beyond its layer: a label's text, a switch's track, a
// table's separators. Kinds are matched most specific first, so a subclass of a platform view is
// drawn as that view.
class ViewContentDrawing {
public:
    // Under the subviews, in the view's coordinates.
    static void drawContent(cairo_t* context, const View& view);
    // Over the subviews.
    static void drawOverlay(cairo_t* context, const View& view);
    // How opaque the subviews are drawn: a system button dims its title while pressed.
    static double subviewOpacity(const View& view);
};

} // namespace platform
