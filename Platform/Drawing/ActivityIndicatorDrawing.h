#pragma once

typedef struct _cairo cairo_t;

namespace platform {

class ActivityIndicatorView;

// One frame of the spinner: twelve spokes around the centre, fading towards the last one.
class ActivityIndicatorDrawing {
public:
    static void draw(cairo_t* context, const ActivityIndicatorView& view);
};

} // namespace platform
