#pragma once

#include "Platform/UI/Font.h"

typedef struct _cairo cairo_t;

namespace platform {

class AlertView;

// An alert or action sheet as AlertLayout places it: the screen dimmed behind it, light rounded
// panels, the title and message, and the buttons (the cancel button's title bold in an alert,
// destructive ones red, disabled ones grey).
class AlertDrawing {
public:
    static void draw(cairo_t* context, const AlertView& view);

    static Font titleFont(bool sheet);
    static Font messageFont();
};

} // namespace platform
