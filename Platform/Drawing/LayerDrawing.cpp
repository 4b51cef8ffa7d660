/*
 * Draws layers through cairo: a layer's coordinates are entered, its clip or shadow is handled,
 * then background, content and border are painted. For a free-standing layer the content callback
 * draws the sublayers, which go through the same steps. Beside the picture runs a record of the
 * device pixels the clip lets through whole, held in a thread-local chain that follows the nesting
 * of layers. Backgrounds and shadows use such pixel sets to leave out what later drawing replaces.
 * Save and restore bracket a layer's drawing, so its matrix and clip end with it.
 */
#include "Platform/Drawing/LayerDrawing.h"

#include "Platform/Drawing/CoveredBackground.h"
#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ShadowDrawing.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The pixels the clip lets through whole while layers draw into a context: a layer that clips
// narrows them for what it draws.
struct OpenPixels {
    // The record holds for this context alone; a lookup for another context must not use it.
    cairo_t* context;
    PixelRect box;
    const OpenPixels* outer;
};
// Points at a record inside a live OpenPixelsScope, and is null while no layer draws on this
// thread.
thread_local const OpenPixels* gOpenPixels = nullptr;

// Makes the open pixels of a layer's drawing current while it lives.
class OpenPixelsScope {
public:
    // The member is initialised before the body runs, so it stores the previous record before the
    // pointer is replaced. Scopes must end in the reverse order of their creation, as locals do.
    // Copying is barred because the pointer refers to this very object's member.
    OpenPixelsScope(cairo_t* context, PixelRect box) : frame_{context, box, gOpenPixels} {
        gOpenPixels = &frame_;
    }
    ~OpenPixelsScope() { gOpenPixels = frame_.outer; }
    OpenPixelsScope(const OpenPixelsScope&) = delete;
    OpenPixelsScope& operator=(const OpenPixelsScope&) = delete;

private:
    OpenPixels frame_;
};

// What a clip set before any layer drew lets through whole: known only for a clip of whole
// pixels, all of them when there is none.
PixelRect openPixelsOf(cairo_t* context) {
    cairo_save(context);
    cairo_identity_matrix(context);
    // With the identity matrix, user units are device pixels. Clipping to one huge rectangle turns
    // an absent clip into a finite one that cairo can list; the restore takes the extra clip away
    // again.
    const PixelRect far = PixelRect::everything();
    cairo_rectangle(context, far.minX, far.minY, far.maxX - far.minX, far.maxY - far.minY);
    cairo_clip(context);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context);
    PixelRect open;
    // A clip that cairo cannot express as rectangles gives an error status, and one of several
    // rectangles is not merged; both leave the result at its default.
    if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
        const cairo_rectangle_t& r = list->rectangles[0];
        open = PixelRect::inside(r.x, r.y, r.x + r.width, r.y + r.height);
    }
    cairo_rectangle_list_destroy(list);
    cairo_restore(context);
    return open;
}

// The pixels a rectangle of the user space, inset on every side, covers whole; none unless the
// user space is upright.
PixelRect pixelsInside(cairo_t* context, const Rect& rect, double inset) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    // Under rotation or skew an upright rectangle no longer maps to an upright one, so no pixel is
    // claimed.
    if (m.xy != 0 || m.yx != 0) return {};
    double x1 = rect.minX() + inset, y1 = rect.minY() + inset;
    double x2 = rect.maxX() - inset, y2 = rect.maxY() - inset;
    // An inset that uses up a side leaves nothing: 100 by 50 inset by 10 keeps 80 by 30, inset by
    // 25 keeps none.
    if (x2 <= x1 || y2 <= y1) return {};
    cairo_user_to_device(context, &x1, &y1);
    cairo_user_to_device(context, &x2, &y2);
    return PixelRect::inside(x1, y1, x2, y2);
}

// The background, left out of the pixels that later drawing paints over whole.
void fillBackground(cairo_t* context, const Rect& bounds, const Color& color, double radius,
                    const std::vector<PixelRect>& covered) {
    if (covered.empty()) {
        DrawingPrimitives::fillRect(context, bounds, color, radius);
        return;
    }
    // The two corners are sorted after the conversion, since a flipped axis swaps them. Device
    // edges at 10.4 and 50.2 give a reach from 9 to 52.
    double x1 = bounds.minX(), y1 = bounds.minY(), x2 = bounds.maxX(), y2 = bounds.maxY();
    cairo_user_to_device(context, &x1, &y1);
    cairo_user_to_device(context, &x2, &y2);
    // A pixel of margin takes in the pixels the fill's edges touch.
    const PixelRect reach =
        PixelRect::inside(std::floor(std::min(x1, x2)) - 1, std::floor(std::min(y1, y2)) - 1,
                          std::ceil(std::max(x1, x2)) + 1, std::ceil(std::max(y1, y2)) + 1)
            .intersection(PixelRect::everything());
    cairo_save(context);
    // With nothing left uncovered the fill is skipped. The clip set here must not outlast the
    // fill, hence the save and restore around it.
    if (CoveredBackground::clipToUncovered(context, reach, covered) !=
        CoveredBackground::Left::none)
        DrawingPrimitives::fillRect(context, bounds, color, radius);
    cairo_restore(context);
}

bool isFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Moves the context into the layer's coordinates and answers the bounds to draw in them; empty,
// leaving the context as it was, when the layer's geometry cannot be drawn (not finite, or a
// transform that collapses the plane). A scrolled layer's content lands on whole pixels, as a
// device composites it: a list gliding by fractions of a pixel moves its picture unchanged.
std::optional<Rect> enterLayer(cairo_t* context, const Layer& layer) {
    Rect b = layer.bounds();
    const AffineTransform t = layer.presentationTransform();
    const Point p = layer.position();
    // Tested before the context is touched, so a refusal leaves its matrix alone. A transform with
    // a zero determinant has no inverse, and cairo would put the context into an error state that
    // stops later drawing too.
    if (!isFinite({b.origin.x, b.origin.y, b.size.width, b.size.height, p.x, p.y, t.a, t.b, t.c,
                   t.d, t.tx, t.ty}) ||
        t.a * t.d - t.b * t.c == 0) {
        return std::nullopt;
    }
    // The order makes the position the place of the bounds' centre and the transform act about
    // that centre. With bounds (0, 20, 100, 50), position (60, 40) and no transform, the centre
    // (50, 45) lands on (60, 40) and the corner (0, 20) on (10, 15).
    cairo_translate(context, p.x, p.y);
    if (!t.isIdentity()) {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
        cairo_transform(context, &matrix);
    }
    cairo_matrix_t device;
    cairo_get_matrix(context, &device);
    if (device.xy == 0 && device.yx == 0) {
        // Rounds in device pixels and converts back: at scale 2 an origin of 10.3 is 20.6 pixels,
        // becomes 21, and returns as 10.5. The caller gets these rounded bounds, so what it draws
        // in them agrees with the translation below.
        b.origin.x = std::round(b.origin.x * device.xx) / device.xx;
        b.origin.y = std::round(b.origin.y * device.yy) / device.yy;
    }
    cairo_translate(context, -b.size.width / 2 - b.origin.x, -b.size.height / 2 - b.origin.y);
    return b;
}

cairo_line_cap_t lineCap(ShapeLayer::LineCap cap) {
    switch (cap) {
    case ShapeLayer::LineCap::Round:
        return CAIRO_LINE_CAP_ROUND;
    case ShapeLayer::LineCap::Square:
        return CAIRO_LINE_CAP_SQUARE;
    case ShapeLayer::LineCap::Butt:
        break;
    }
    return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t lineJoin(ShapeLayer::LineJoin join) {
    switch (join) {
    case ShapeLayer::LineJoin::Round:
        return CAIRO_LINE_JOIN_ROUND;
    case ShapeLayer::LineJoin::Bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    case ShapeLayer::LineJoin::Miter:
        break;
    }
    return CAIRO_LINE_JOIN_MITER;
}

// The length of the context's current path, curves flattened.
double pathLength(cairo_t* context) {
    cairo_path_t* path = cairo_copy_path_flat(context);
    double length = 0;
    double x = 0, y = 0, startX = 0, startY = 0;
    // An element is a header followed by its points, and the header's length counts both, so the
    // step lands on the next header and data[1] is the first point.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        switch (data->header.type) {
        case CAIRO_PATH_MOVE_TO:
            x = startX = data[1].point.x;
            y = startY = data[1].point.y;
            break;
        case CAIRO_PATH_LINE_TO:
            length += std::hypot(data[1].point.x - x, data[1].point.y - y);
            x = data[1].point.x;
            y = data[1].point.y;
            break;
        // Closing draws a line back to the start of the subpath, which counts towards the length.
        case CAIRO_PATH_CLOSE_PATH:
            length += std::hypot(startX - x, startY - y);
            x = startX;
            y = startY;
            break;
        // Does not occur in a flattened copy; the case completes the switch.
        case CAIRO_PATH_CURVE_TO:
            break;
        }
    }
    cairo_path_destroy(path);
    return length;
}

// Sets the dashes, or, for a stroke that covers only part of the path (stroke start and end),
// one dash over that part; false when nothing of the stroke shows.
bool setDashes(cairo_t* context, const ShapeLayer& shape) {
    const double start = std::clamp(shape.strokeStart(), 0.0, 1.0);
    const double end = std::clamp(shape.strokeEnd(), 0.0, 1.0);
    if (end <= start) return false;
    if (start > 0 || end < 1) {
        // Measures the context's current path, so the path must be added before this call. For
        // length 100 and a stroke from 0.25 to 0.75 the dash is 50, the gap 101 and the offset 151
        // - 25 = 126: the path begins with the gap's last 25, shows 50, and ends inside the next
        // gap. The gap exceeds the path's length so that no second dash starts on it.
        const double length = pathLength(context);
        const double dashes[] = {(end - start) * length, length + 1};
        cairo_set_dash(context, dashes, 2, dashes[0] + dashes[1] - start * length);
        return true;
    }
    // Cairo reports an error on a negative dash or on a pattern of zeros, and the context then
    // draws nothing more, so such patterns are passed over and the line is solid.
    const auto& pattern = shape.lineDashPattern();
    const bool usable = !pattern.empty() &&
                        std::all_of(pattern.begin(), pattern.end(),
                                    [](double v) { return std::isfinite(v) && v >= 0; }) &&
                        std::any_of(pattern.begin(), pattern.end(), [](double v) { return v > 0; });
    if (usable)
        cairo_set_dash(context, pattern.data(), static_cast<int>(pattern.size()),
                       std::isfinite(shape.lineDashPhase()) ? shape.lineDashPhase() : 0);
    return true;
}

void drawShape(cairo_t* context, const ShapeLayer& shape) {
    if (!shape.path()) return;
    cairo_save(context);
    DrawingPrimitives::addPath(context, *shape.path());
    cairo_set_fill_rule(context, shape.fillRule() == ShapeLayer::FillRule::EvenOdd
                                     ? CAIRO_FILL_RULE_EVEN_ODD
                                     : CAIRO_FILL_RULE_WINDING);
    if (shape.fillColor()) {
        DrawingPrimitives::setColor(context, *shape.fillColor());
        // Keeps the path, which both the dash measurement and the stroke below still need.
        cairo_fill_preserve(context);
    }
    if (shape.strokeColor() && shape.lineWidth() > 0 && setDashes(context, shape)) {
        cairo_set_line_width(context, shape.lineWidth());
        cairo_set_line_cap(context, lineCap(shape.lineCap()));
        cairo_set_line_join(context, lineJoin(shape.lineJoin()));
        DrawingPrimitives::setColor(context, *shape.strokeColor());
        cairo_stroke_preserve(context);
    }
    // The path is not part of the state that cairo saves, so it has to be cleared by hand or it
    // would join the next drawing.
    cairo_new_path(context);
    cairo_restore(context);
}

} // namespace

void LayerDrawing::draw(cairo_t* context, const Layer& layer, const Content& content,
                        const Covered& covered) {
    // Written as a negated comparison so that an opacity that is not a number is turned away as
    // well.
    if (layer.isHidden() || !(layer.opacity() > 0)) return;
    const PixelRect outer = openPixels(context);
    cairo_save(context);
    const auto entered = enterLayer(context, layer);
    if (!entered) {
        cairo_restore(context);
        return;
    }
    const Rect bounds = *entered;
    const double radius = layer.cornerRadius();
    const double opacity = std::min(1.0, layer.opacity());
    PixelRect open = outer;
    // Opacity and mask must act on the finished picture, not on its parts: two overlapping parts
    // at half opacity would otherwise show through each other.
    const bool grouped = opacity < 1 || layer.mask();
    // Asked once, for the shadow and the background both.
    std::optional<std::vector<PixelRect>> coveredPixels;
    // The answer is kept after the first call and depends on `open`, so the first call must come
    // after `open` has been narrowed by the clip.
    const auto coveredByLayer = [&]() -> const std::vector<PixelRect>& {
        if (!coveredPixels)
            coveredPixels = covered ? covered(context, open) : std::vector<PixelRect>{};
        return *coveredPixels;
    };
    if (layer.masksToBounds()) {
        DrawingPrimitives::addRoundedRect(context, bounds, radius);
        cairo_clip(context);
        // A radius cannot exceed half the shorter side: 50 on a layer of 100 by 40 counts as 20.
        // Inset by the corner on all sides, the rectangle misses the rounded parts, where pixels
        // may be clipped in part.
        const double corner =
            std::clamp(radius, 0.0, std::min(bounds.width(), bounds.height()) / 2);
        open = open.intersection(pixelsInside(context, bounds, corner));
    } else if (layer.shadowOpacity() > 0) {
        // Drawn straight over the shadow, the layer's opaque pixels leave nothing of it showing;
        // through a group they would.
        std::vector<PixelRect> hidden;
        if (!grouped) {
            hidden = coveredByLayer();
            const auto& color = layer.backgroundColor();
            if (color && color->alpha >= 1) {
                const double corner =
                    std::clamp(radius, 0.0, std::min(bounds.width(), bounds.height()) / 2);
                // Held to the open pixels, because elsewhere the clip may keep the background from
                // covering the shadow whole.
                hidden.push_back(pixelsInside(context, bounds, corner).intersection(open));
            }
        }
        ShadowDrawing::draw(
            context, layer,
            [&](cairo_t* shadow) {
                // A shadow path stands in for the layer's whole outline. Without one, background,
                // content and border cast the shadow together, so the content callback can run
                // here and again below and must draw the same both times.
                if (layer.shadowPath()) {
                    DrawingPrimitives::addPath(shadow, *layer.shadowPath());
                    cairo_set_fill_rule(shadow, layer.shadowPath()->usesEvenOddFillRule()
                                                    ? CAIRO_FILL_RULE_EVEN_ODD
                                                    : CAIRO_FILL_RULE_WINDING);
                    cairo_fill(shadow);
                    return;
                }
                if (layer.backgroundColor()) {
                    DrawingPrimitives::fillRect(shadow, bounds, *layer.backgroundColor(), radius);
                }
                content(shadow);
                DrawingPrimitives::strokeRect(shadow, bounds, layer.borderColor(),
                                              layer.borderWidth(), radius);
            },
            hidden);
    }
    // Opened after the shadow and inside the clip, so the group holds background, content and
    // border but not the shadow.
    if (grouped) cairo_push_group(context);

    // Lives to the end of the function, so the content and the mask both find these pixels as the
    // current ones.
    const OpenPixelsScope scope(context, open);
    if (const auto& color = layer.backgroundColor()) {
        // A clear or empty background paints nothing, so the covered pixels are not asked for.
        const bool filled = color->alpha > 0 && !bounds.isEmpty();
        fillBackground(context, bounds, *color, radius,
                       filled ? coveredByLayer() : std::vector<PixelRect>{});
    }
    content(context);
    DrawingPrimitives::strokeRect(context, bounds, layer.borderColor(), layer.borderWidth(),
                                  radius);

    if (grouped) {
        cairo_pattern_t* drawn = cairo_pop_group(context);
        if (layer.mask()) {
            cairo_push_group(context);
            // The context is still in the layer's coordinates, so the mask's position is read in
            // them, as a sublayer's would be.
            drawLayer(context, *layer.mask());
            cairo_pattern_t* mask = cairo_pop_group(context);
            // cairo_mask takes no opacity of its own, so the masked picture goes through one more
            // group that is then painted with it: a mask alpha of 0.5 at opacity 0.5 leaves 0.25.
            if (opacity < 1) cairo_push_group(context);
            cairo_set_source(context, drawn);
            cairo_mask(context, mask);
            if (opacity < 1) {
                cairo_pop_group_to_source(context);
                cairo_paint_with_alpha(context, opacity);
            }
            // Popped groups belong to the caller. Setting one as the source takes a separate
            // reference, so this one has to be released here.
            cairo_pattern_destroy(mask);
        } else {
            cairo_set_source(context, drawn);
            cairo_paint_with_alpha(context, opacity);
        }
        cairo_pattern_destroy(drawn);
    }
    cairo_restore(context);
}

// Inside a layer the record answers without querying cairo. A context other than the recorded one
// is asked for its own clip instead.
PixelRect LayerDrawing::openPixels(cairo_t* context) {
    return gOpenPixels && gOpenPixels->context == context ? gOpenPixels->box
                                                          : openPixelsOf(context);
}

void LayerDrawing::drawLayer(cairo_t* context, const Layer& layer) {
    // No covered pixels are passed, so these layers fill their backgrounds whole.
    draw(context, layer, [&layer](cairo_t* inner) {
        drawShapeOf(inner, layer);
        drawSublayers(inner, layer);
    });
}

void LayerDrawing::drawShapeOf(cairo_t* context, const Layer& layer) {
    if (auto shape = dynamic_cast<const ShapeLayer*>(&layer)) drawShape(context, *shape);
}

// Later sublayers are painted over earlier ones, so the order of the list is the stacking order.
void LayerDrawing::drawSublayers(cairo_t* context, const Layer& layer) {
    for (const auto& sublayer : layer.sublayers())
        drawLayer(context, *sublayer);
}

} // namespace platform
