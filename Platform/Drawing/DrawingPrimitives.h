#pragma once

#include "Platform/UI/BezierPath.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Rect.h"

typedef struct _cairo cairo_t;

namespace platform {

// The small steps every painter takes: colours, paths and filled or stroked rectangles, in the
// context's current coordinates.
class DrawingPrimitives {
public:
    static void setColor(cairo_t* context, const Color& color, double alpha = 1);
    // Appends the path to the context's path.
    static void addPath(cairo_t* context, const BezierPath& path);
    // The corner radius is limited to half the shorter side; 0 gives a plain rectangle.
    static void addRoundedRect(cairo_t* context, const Rect& rect, double radius);
    static void fillRect(cairo_t* context, const Rect& rect, const Color& color, double radius = 0);
    // A line of the given width along the inside of the rectangle's edge.
    static void strokeRect(cairo_t* context, const Rect& rect, const Color& color, double width,
                           double radius = 0);
    static void fillCircle(cairo_t* context, Point center, double radius, const Color& color);
};

} // namespace platform
