/*
 * Paints a layer's gradient or repeated figure into a box of a cairo context. The layer's name
 * selects the gradient's geometry or the figure, and the painting happens between a save and a
 * restore, so the source and clip set here do not reach later drawing. Rings are stroked straight
 * onto the context, whereas the other figures are drawn once as a square tile that cairo repeats.
 */
#include "Platform/Drawing/ArtworkFills.h"

#include "Platform/Drawing/DrawingPrimitives.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

void addStop(cairo_pattern_t* pattern, double offset, const Color& color) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.red, color.green, color.blue,
                                      color.alpha);
}

// The caller owns the returned pattern and has to destroy it; null stands for an unknown
// direction. A linear gradient varies along one axis only, so the other coordinate can stay 0.
cairo_pattern_t* gradientFor(std::string_view direction, const Rect& b) {
    if (direction == "down") return cairo_pattern_create_linear(0, b.minY(), 0, b.maxY());
    if (direction == "right") return cairo_pattern_create_linear(b.minX(), 0, b.maxX(), 0);
    if (direction == "radial") {
        // Half the diagonal brings the end colour exactly to the corners: a box of 60 by 80 gives
        // a radius of 50.
        return cairo_pattern_create_radial(b.midX(), b.midY(), 0, b.midX(), b.midY(),
                                           std::hypot(b.width(), b.height()) / 2);
    }
    return nullptr;
}

// One tile of a repeated figure, `s` points square.
bool drawTile(cairo_t* tile, std::string_view figure, const ArtworkLayer& layer, double s) {
    DrawingPrimitives::setColor(tile, layer.color);
    cairo_set_line_width(tile, layer.lineWidth);
    if (figure == "stripes") {
        // Three pieces, so the stripe runs on across the tile's corners.
        for (double shift : {-s, 0.0, s}) {
            cairo_move_to(tile, shift, s);
            cairo_line_to(tile, shift + s, 0);
        }
        cairo_stroke(tile);
    } else if (figure == "dots") {
        // For dots the line width serves as the radius, so a width of 2 gives dots 4 points
        // across.
        cairo_arc(tile, s / 2, s / 2, layer.lineWidth, 0, 2 * M_PI);
        cairo_fill(tile);
    } else if (figure == "grid") {
        // The lines cross in the middle of the tile, since along its edges half of their width
        // would be cut off.
        cairo_move_to(tile, 0, s / 2);
        cairo_line_to(tile, s, s / 2);
        cairo_move_to(tile, s / 2, 0);
        cairo_line_to(tile, s / 2, s);
        cairo_stroke(tile);
    } else {
        return false;
    }
    return true;
}

bool drawRings(cairo_t* context, const ArtworkLayer& layer, const Rect& b) {
    DrawingPrimitives::setColor(context, layer.color);
    cairo_set_line_width(context, layer.lineWidth);
    // The diagonal is longer than the way from the centre of the rings to any corner, so the rings
    // cover the box. In a box of 60 by 80 the far corners are about 72 away and the reach is 100.
    const double reach = std::hypot(b.width(), b.height());
    for (double radius = layer.spacing; radius < reach; radius += layer.spacing) {
        // Without a new sub-path, cairo would join each ring to the previous one with a straight
        // line.
        cairo_new_sub_path(context);
        cairo_arc(context, b.maxX(), b.midY(), radius, 0, 2 * M_PI);
    }
    cairo_stroke(context);
    return true;
}

} // namespace

bool ArtworkFills::drawGradient(cairo_t* context, const ArtworkLayer& layer, const Rect& box) {
    cairo_pattern_t* gradient = gradientFor(layer.name, box);
    if (!gradient) return false;
    addStop(gradient, 0, layer.color);
    addStop(gradient, 1, layer.to);
    cairo_save(context);
    cairo_rectangle(context, box.minX(), box.minY(), box.width(), box.height());
    cairo_set_source(context, gradient);
    cairo_fill(context);
    cairo_restore(context);
    // The context held its own reference while the gradient was its source; this gives up the one
    // from creation.
    cairo_pattern_destroy(gradient);
    return true;
}

bool ArtworkFills::drawPattern(cairo_t* context, const ArtworkLayer& layer, const Rect& box) {
    const double s = layer.spacing;
    // Spacing is both the tile's side and the step between rings, so at zero or below the tile
    // would be empty and the loop over the radii would not end.
    if (s <= 0) return false;
    cairo_save(context);
    cairo_rectangle(context, box.minX(), box.minY(), box.width(), box.height());
    cairo_clip(context);
    bool drawn = false;
    if (layer.name == "rings") {
        drawn = drawRings(context, layer, box);
    } else {
        // A recording tile repeats at any scale the image is drawn at.
        const cairo_rectangle_t extents{0, 0, s, s};
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents),
            cairo_surface_destroy);
        cairo_t* tile = cairo_create(surface.get());
        drawn = drawTile(tile, layer.name, layer, s);
        cairo_destroy(tile);
        if (drawn) {
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_matrix_t shift;
            // A pattern's matrix maps from the context to the pattern, hence the minus signs: the
            // box's top left corner becomes the tile's (0, 0), and the figure moves along with the
            // box.
            cairo_matrix_init_translate(&shift, -box.minX(), -box.minY());
            cairo_pattern_set_matrix(pattern, &shift);
            cairo_set_source(context, pattern);
            cairo_paint(context);
            cairo_pattern_destroy(pattern);
        }
    }
    cairo_restore(context);
    return drawn;
}

} // namespace platform
