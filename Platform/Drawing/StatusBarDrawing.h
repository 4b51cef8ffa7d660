#pragma once

#include "Platform/UI/Rect.h"
#include "Platform/UI/StatusBarStyle.h"

#include <string>

typedef struct _cairo cairo_t;

namespace platform {

// The status bar over the top of the screen: signal dots and carrier on the left, the time in the
// middle, the battery on the right; dark for the default style, white for light content.
class StatusBarDrawing {
public:
    static void draw(cairo_t* context, const Rect& frame, StatusBarStyle style,
                     const std::string& time);
};

} // namespace platform
