/*
 * Turns shapes and colours into Cairo calls. addPath and addRoundedRect only append to the
 * context's path, while the fill and stroke functions add a shape, set the colour and paint, which
 * empties the path. Anything already in the path is therefore painted along with the shape. The
 * colour and line width stay set in the context afterwards.
 */
#include "Platform/Drawing/DrawingPrimitives.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace platform {

void DrawingPrimitives::setColor(cairo_t* context, const Color& color, double alpha) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha * alpha);
}

void DrawingPrimitives::addPath(cairo_t* context, const BezierPath& path) {
    // Cairo takes cubic curves only, so the end of the last element is kept as the start a
    // quadratic one needs for its conversion.
    std::optional<Point> current;
    for (const BezierPath::Element& element : path.elements()) {
        const auto& p = element.points;
        switch (element.type) {
        case BezierPath::ElementType::MoveTo:
            cairo_move_to(context, p[0].x, p[0].y);
            current = p[0];
            break;
        case BezierPath::ElementType::LineTo:
            cairo_line_to(context, p[0].x, p[0].y);
            current = p[0];
            break;
        case BezierPath::ElementType::QuadCurveTo: {
            // A quadratic curve is the cubic whose controls lie two thirds towards its control.
            const Point from = current.value_or(p[0]);
            cairo_curve_to(context, from.x + 2.0 / 3 * (p[0].x - from.x),
                           from.y + 2.0 / 3 * (p[0].y - from.y),
                           p[1].x + 2.0 / 3 * (p[0].x - p[1].x),
                           p[1].y + 2.0 / 3 * (p[0].y - p[1].y), p[1].x, p[1].y);
            current = p[1];
            break;
        }
        case BezierPath::ElementType::CurveTo:
            cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            current = p[2];
            break;
        case BezierPath::ElementType::Close:
            cairo_close_path(context);
            break;
        }
    }
}

void DrawingPrimitives::addRoundedRect(cairo_t* context, const Rect& rect, double radius) {
    // A 40 by 20 rectangle asked for radius 15 gets 10.
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const double x = rect.minX();
    const double y = rect.minY();
    const double w = rect.width();
    const double h = rect.height();
    if (r <= 0) {
        cairo_rectangle(context, x, y, w, h);
        return;
    }
    constexpr double pi = std::numbers::pi;
    // Keeps Cairo from drawing a line from an earlier point to the first arc. The arcs run
    // clockwise from the top right, and Cairo joins them with the straight sides.
    cairo_new_sub_path(context);
    cairo_arc(context, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(context, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(context, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(context, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(context);
}

void DrawingPrimitives::fillRect(cairo_t* context, const Rect& rect, const Color& color,
                                 double radius) {
    if (rect.isEmpty() || color.alpha <= 0) return;
    addRoundedRect(context, rect, radius);
    setColor(context, color);
    cairo_fill(context);
}

void DrawingPrimitives::strokeRect(cairo_t* context, const Rect& rect, const Color& color,
                                   double width, double radius) {
    if (rect.isEmpty() || width <= 0 || color.alpha <= 0) return;
    // Cairo centres a line on its path, so the path moves in by half the width: a line of 2 in a
    // 10 by 10 rectangle follows an 8 by 8 one, and radius 4 becomes 3 to keep the outer curve at
    // 4. The limits stop a wide line from turning the inner rectangle inside out.
    const double inset = std::min({width / 2, rect.width() / 2, rect.height() / 2});
    const Rect inner{rect.minX() + inset, rect.minY() + inset, rect.width() - 2 * inset,
                     rect.height() - 2 * inset};
    addRoundedRect(context, inner, std::max(0.0, radius - inset));
    setColor(context, color);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

void DrawingPrimitives::fillCircle(cairo_t* context, Point center, double radius,
                                   const Color& color) {
    cairo_new_sub_path(context);
    cairo_arc(context, center.x, center.y, radius, 0, 2 * std::numbers::pi);
    setColor(context, color);
    cairo_fill(context);
}

} // namespace platform
