#pragma once

#include "Platform/Drawing/ArtworkLayer.h"
#include "Platform/UI/Rect.h"

typedef struct _cairo cairo_t;

namespace platform {

// Cairo patterns of named images: gradients ("down", "right", "radial": from the layer's colour
// to its `to`) and figures repeated `spacing` points apart in the layer's colour ("stripes"
// rising to the right, "dots", "grid", "rings" spreading from the right edge). Main thread only.
class ArtworkFills {
public:
    // False, drawing nothing, for a direction it does not know.
    static bool drawGradient(cairo_t* context, const ArtworkLayer& layer, const Rect& box);
    // False, drawing nothing, for a figure it does not know.
    static bool drawPattern(cairo_t* context, const ArtworkLayer& layer, const Rect& box);
};

} // namespace platform
