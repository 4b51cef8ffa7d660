/*
 * Strokes a ring of spokes around the centre of the view's bounds, sized by the shorter side, in
 * the view's own colour or else one picked by its style.
 */
#include "Platform/Drawing/ActivityIndicatorDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/UI/ActivityIndicatorView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int kSpokes = 12;

} // namespace

void ActivityIndicatorDrawing::draw(cairo_t* context, const ActivityIndicatorView& view) {
    const Rect b = view.bounds();
    const double outer = std::min(b.width(), b.height()) / 2;
    if (outer <= 0) return;
    const Color color = view.color().value_or(view.style() == ActivityIndicatorView::Style::Gray
                                                  ? Color::grayColor()
                                                  : Color::whiteColor());
    cairo_save(context);
    cairo_translate(context, b.midX(), b.midY());
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(context, outer * 0.2);
    for (int i = 0; i < kSpokes; ++i) {
        // The first spoke points straight up; as y grows downwards, the rest follow clockwise, so
        // spoke 3 points right.
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / kSpokes;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        cairo_move_to(context, c * outer * 0.5, s * outer * 0.5);
        cairo_line_to(context, c * outer * 0.9, s * outer * 0.9);
        // The factor falls from 1 at the first spoke to 1 - 0.8 * 11 / 12, about 0.27, at the
        // last, so no spoke fades out entirely.
        DrawingPrimitives::setColor(context, color, 1 - 0.8 * i / kSpokes);
        cairo_stroke(context);
    }
    cairo_restore(context);
}

} // namespace platform
