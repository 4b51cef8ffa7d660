#pragma once

#include "Platform/UI/Rect.h"

typedef struct _cairo cairo_t;

namespace platform {

class View;
class VisualEffectView;

// What a translucent bar or an effect view does to the content drawn before it: blurs the pixels
// under its rectangle, as the device's compositor does, so that text behind it no longer reads.
class BackdropDrawing {
public:
    // The deviation of the blur, in points, close to the phone's bars.
    static constexpr double kBarBlurDeviation = 10;

    // Blurs the pixels already drawn under `rect` (in the context's user space). Does nothing
    // where the context draws into something other than pixels in memory.
    static void blurBehind(cairo_t* context, const Rect& rect, double deviation);
    // Whether drawing the view's own content may blur what was drawn before it.
    static bool readsBehind(const View& view);
    // An effect view: the blur of what lies behind its bounds, then the tint of its style.
    static void drawEffectView(cairo_t* context, const VisualEffectView& view);
};

} // namespace platform
