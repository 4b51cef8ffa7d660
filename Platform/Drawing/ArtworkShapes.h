#pragma once

#include "Platform/Drawing/ArtworkLayer.h"
#include "Platform/UI/Rect.h"

typedef struct _cairo cairo_t;

namespace platform {

// The vector shapes of named images whose picture the icon font lacks, each fitted to its box in
// the layer's colour: "rect", "roundedRect", "circle", "ring" and "frame" (outlines of
// `lineWidth`), "check", "arrow" and "chevron" (strokes pointing right), "play" (a triangle
// pointing right), "badge" (a dot in the top right corner) and "mark" (the application's mark: a
// ring with a tail, in white on a rounded square). Main thread only.
class ArtworkShapes {
public:
    // False, drawing nothing, for a shape it does not know.
    static bool draw(cairo_t* context, const ArtworkLayer& layer, const Rect& box);
    // The mark in the square of side `size` at `origin`.
    static void drawMark(cairo_t* context, const Color& color, Point origin, double size);
};

} // namespace platform
