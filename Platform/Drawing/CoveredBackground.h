#pragma once

#include "Platform/Drawing/PixelRect.h"

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

class View;
class Window;

// The pixels of a view's background that opaque backgrounds or pictures drawn within it paint over
// whole, so that filling them first is wasted: those of the view's own picture and of subviews
// drawn upright, at full opacity and without a group or mask in between, inside every clip on the
// way. Nothing counts after a view that blurs what lies behind it, which would read the background
// first.
class CoveredBackground {
public:
    // `context` is in the view's own coordinates; `open` are the pixels its clip lets through
    // whole.
    static std::vector<PixelRect> pixelsOf(cairo_t* context, const View& view,
                                           const PixelRect& open);
    // The same for what the windows, drawn in order over the screen, paint over whole.
    static std::vector<PixelRect>
    pixelsOfWindows(cairo_t* context, const std::vector<std::shared_ptr<Window>>& windows,
                    const PixelRect& open);
    static bool coversAll(const std::vector<PixelRect>& covered, const PixelRect& area);

    // How much of an area the covered pixels leave to paint.
    enum class Left { all, some, none };
    // Narrows the clip to the pixels of `area` outside `covered` (in device space, whatever the
    // context's matrix), when they are only part of it. The caller saves and restores the clip.
    static Left clipToUncovered(cairo_t* context, const PixelRect& area,
                                const std::vector<PixelRect>& covered);
};

} // namespace platform
