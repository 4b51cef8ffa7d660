/*
 * Draws named vector shapes in a layer's colour, scaled to the box they are given. The name is
 * looked up in a table of painters, and the one found runs between a save and a restore, so its
 * line settings do not carry over to the next layer. The ring, check, arrow and chevron share one
 * stroke helper, while the others use DrawingPrimitives or fill a path of their own. The mark can
 * also be drawn directly, without a layer.
 */
#include "Platform/Drawing/ArtworkShapes.h"

#include "Platform/Drawing/DrawingPrimitives.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace platform {

namespace {

using Painter = std::function<void(cairo_t*, const ArtworkLayer&, const Rect&)>;

double side(const Rect& box) {
    return std::min(box.width(), box.height());
}

// The square of the box's shorter side, centred in it.
Rect centredSquare(const Rect& box) {
    // A box of 100 by 40 gives a 40-point square that starts 30 points from the left edge.
    const double s = side(box);
    return {box.midX() - s / 2, box.midY() - s / 2, s, s};
}

// Strokes the path the caller has built and, as cairo_stroke does, clears it, so the next shape
// starts with an empty one.
void strokeShape(cairo_t* context, const ArtworkLayer& layer) {
    DrawingPrimitives::setColor(context, layer.color);
    cairo_set_line_width(context, layer.lineWidth);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
}

// A polyline through points given as fractions of the box, inset by half the line.
void polyline(cairo_t* context, const ArtworkLayer& layer, const Rect& box,
              std::initializer_list<Point> fractions) {
    // The inset leaves room for the line's thickness and its round caps at the box's edges. With a
    // width of 2 in a 20-point box, the fractions 0 and 1 land at 1 and 19.
    const double inset = layer.lineWidth / 2;
    const Rect area{box.minX() + inset, box.minY() + inset, box.width() - 2 * inset,
                    box.height() - 2 * inset};
    bool first = true;
    for (const Point& f : fractions) {
        const double x = area.minX() + f.x * area.width();
        const double y = area.minY() + f.y * area.height();
        first ? cairo_move_to(context, x, y) : cairo_line_to(context, x, y);
        first = false;
    }
    strokeShape(context, layer);
}

// The table is built on the first call and its keys are the shape names that draw accepts. A
// painter need not save the context or handle an empty box, as draw does both before calling it.
const std::map<std::string, Painter, std::less<>>& painters() {
    static const std::map<std::string, Painter, std::less<>> table{
        {"rect", [](cairo_t* c, const ArtworkLayer& l,
                    const Rect& b) { DrawingPrimitives::fillRect(c, b, l.color); }},
        {"roundedRect",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             DrawingPrimitives::fillRect(c, b, l.color, side(b) / 5);
         }},
        {"frame",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             DrawingPrimitives::strokeRect(c, b, l.color, l.lineWidth, side(b) / 5);
         }},
        {"circle",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             DrawingPrimitives::fillCircle(c, {b.midX(), b.midY()}, side(b) / 2, l.color);
         }},
        {"ring",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             // A point left over from an earlier path would be joined to the arc by a line.
             cairo_new_path(c);
             // Taking off half the line width puts the ring's outer edge on the box: a side of 20
             // and a width of 2 give a radius of 9 and an outer edge at 10.
             cairo_arc(c, b.midX(), b.midY(), (side(b) - l.lineWidth) / 2, 0, 2 * M_PI);
             strokeShape(c, l);
         }},
        {"check",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             // Fractions count from the top left with y downwards, so the stroke dips to its low
             // point at 0.85 and then rises to the right.
             polyline(c, l, centredSquare(b), {{0.05, 0.55}, {0.38, 0.85}, {0.95, 0.18}});
         }},
        {"arrow",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             const Rect s = centredSquare(b);
             polyline(c, l, s, {{0, 0.5}, {1, 0.5}});
             // The head's middle point is the shaft's end, so the two strokes meet at the tip.
             polyline(c, l, s, {{0.55, 0.08}, {1, 0.5}, {0.55, 0.92}});
         }},
        {"chevron",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             // This one uses the whole box rather than a centred square, so it stretches with the
             // box.
             polyline(c, l, b, {{0.1, 0}, {0.9, 0.5}, {0.1, 1}});
         }},
        {"play",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             const Rect s = centredSquare(b);
             cairo_new_path(c);
             cairo_move_to(c, s.minX() + s.width() * 0.15, s.minY());
             cairo_line_to(c, s.maxX(), s.midY());
             cairo_line_to(c, s.minX() + s.width() * 0.15, s.maxY());
             cairo_close_path(c);
             DrawingPrimitives::setColor(c, l.color);
             cairo_fill(c);
         }},
        {"badge",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             // The circle touches the top and right edges: a side of 50 gives a radius of 8 and a
             // centre 8 points from each.
             const double radius = side(b) * 0.16;
             DrawingPrimitives::fillCircle(c, {b.maxX() - radius, b.minY() + radius}, radius,
                                           l.color);
         }},
        {"mark",
         [](cairo_t* c, const ArtworkLayer& l, const Rect& b) {
             const Rect s = centredSquare(b);
             ArtworkShapes::drawMark(c, l.color, s.origin, s.width());
         }},
    };
    return table;
}

} // namespace

bool ArtworkShapes::draw(cairo_t* context, const ArtworkLayer& layer, const Rect& box) {
    const auto painter = painters().find(layer.name);
    if (painter == painters().end()) return false;
    // A known shape in an empty box counts as drawn, which leaves false to mean an unknown name.
    if (box.isEmpty()) return true;
    cairo_save(context);
    painter->second(context, layer, box);
    cairo_restore(context);
    return true;
}

void ArtworkShapes::drawMark(cairo_t* context, const Color& color, Point origin, double size) {
    DrawingPrimitives::fillRect(context, {origin.x, origin.y, size, size}, color, size * 0.22);
    // Each measure is a fraction of the size, so the proportions hold at any scale. At size 100
    // the ring has a radius of 26 and a line of 12, and its outer edge is 32 from the centre.
    const double line = size * 0.12;
    const double radius = size * 0.26;
    const double cx = origin.x + size / 2;
    const double cy = origin.y + size / 2;
    cairo_save(context);
    DrawingPrimitives::setColor(context, Color::whiteColor());
    cairo_set_line_width(context, line);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(context);
    cairo_arc(context, cx, cy, radius, 0, 2 * M_PI);
    cairo_stroke(context);
    // This diagonal starts inside the ring and crosses it towards the bottom right. At size 100 it
    // runs from about 11.7 to 29.9 points from the centre on both axes, so even with its round cap
    // it ends well within the square.
    cairo_move_to(context, cx + radius * 0.45, cy + radius * 0.45);
    cairo_line_to(context, cx + radius * 1.15, cy + radius * 1.15);
    cairo_stroke(context);
    cairo_restore(context);
}

} // namespace platform
