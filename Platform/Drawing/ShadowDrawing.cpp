#include "Platform/Drawing/ShadowDrawing.h"

#include "Platform/Drawing/BoxBlur.h"
#include "Platform/Drawing/CoveredBackground.h"
#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ShadowCache.h"
#include "Platform/UI/Layer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Larger shadows (a whole list's content casting one) are not kept.
constexpr double kMaxKeptPixels = 2e6;

struct PixelBox {
    int left;
    int top;
    int width;
    int height;
};

// The device pixels that cover a rectangle in user space.
PixelBox deviceBox(cairo_t* context, double x1, double y1, double x2, double y2) {
    double corners[4][2] = {{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}};
    double dx1 = HUGE_VAL, dy1 = HUGE_VAL, dx2 = -HUGE_VAL, dy2 = -HUGE_VAL;
    for (auto& corner : corners) {
        cairo_user_to_device(context, &corner[0], &corner[1]);
        dx1 = std::min(dx1, corner[0]);
        dy1 = std::min(dy1, corner[1]);
        dx2 = std::max(dx2, corner[0]);
        dy2 = std::max(dy2, corner[1]);
    }
    const int left = static_cast<int>(std::floor(dx1));
    const int top = static_cast<int>(std::floor(dy1));
    return {left, top, static_cast<int>(std::ceil(dx2)) - left,
            static_cast<int>(std::ceil(dy2)) - top};
}

// Where a layer falls within a pixel, coarsely: a list gliding by fractions of a pixel keeps its
// cards' shadows instead of blurring them anew every frame. A soft shadow lands on the nearest
// pixel, where half a pixel is lost in its blur; a sharp one on the nearest quarter.
double snapped(double position, double deviation) {
    const double steps = deviation >= 1 ? 1 : 4;
    const double whole = std::floor(position);
    return whole + std::round((position - whole) * steps) / steps;
}

} // namespace

void ShadowDrawing::draw(cairo_t* context, const Layer& layer,
                         const std::function<void(cairo_t*)>& shape,
                         const std::vector<PixelRect>& covered) {
    const Color color = layer.shadowColor().value_or(Color::clearColor());
    const double opacity = std::clamp(layer.shadowOpacity(), 0.0, 1.0);
    if (opacity <= 0 || color.alpha <= 0) return;

    // The layer's points the shadow can reach.
    const Rect b = layer.bounds();
    const Size offset = layer.shadowOffset();
    const double reach = 3 * std::max(0.0, layer.shadowRadius()) + 2;
    double x1 = b.minX() - reach + std::min(0.0, offset.width);
    double y1 = b.minY() - reach + std::min(0.0, offset.height);
    double x2 = b.maxX() + reach + std::max(0.0, offset.width);
    double y2 = b.maxY() + reach + std::max(0.0, offset.height);
    if (layer.shadowPath()) {
        const Rect path = layer.shadowPath()->bounds();
        x1 = std::min(x1, path.minX() - reach + std::min(0.0, offset.width));
        y1 = std::min(y1, path.minY() - reach + std::min(0.0, offset.height));
        x2 = std::max(x2, path.maxX() + reach + std::max(0.0, offset.width));
        y2 = std::max(y2, path.maxY() + reach + std::max(0.0, offset.height));
    }
    cairo_save(context);
    double unit = 1;
    double zero = 0;
    cairo_user_to_device_distance(context, &unit, &zero);
    const double deviation = std::max(0.0, layer.shadowRadius()) * std::hypot(unit, zero) / 2;
    cairo_matrix_t device;
    cairo_get_matrix(context, &device);
    if (device.xy == 0 && device.yx == 0) {
        device.x0 = snapped(device.x0, deviation);
        device.y0 = snapped(device.y0, deviation);
        cairo_set_matrix(context, &device);
    }
    // The clip covers whole pixels: an unaligned one makes the compositor build a mask of the
    // clip and the shadow every time the shadow is drawn.
    const PixelBox whole = deviceBox(context, x1, y1, x2, y2);
    const bool keep = whole.width > 0 && whole.height > 0 &&
                      static_cast<double>(whole.width) * whole.height <= kMaxKeptPixels;
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    cairo_identity_matrix(context);
    cairo_rectangle(context, whole.left, whole.top, whole.width, whole.height);
    cairo_clip(context);
    // The whole shadow is blurred once and kept, unless it is too large to keep: then only the
    // part within the pixels being drawn.
    PixelBox box = whole;
    if (!keep) {
        double ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0;
        cairo_clip_extents(context, &ex1, &ey1, &ex2, &ey2);
        box = deviceBox(context, ex1, ey1, ex2, ey2);
    }
    if (box.width <= 0 || box.height <= 0) {
        cairo_restore(context);
        return;
    }

    matrix.x0 -= box.left;
    matrix.y0 -= box.top;
    ShadowCache::Key key{&layer,
                         b.size,
                         layer.shadowRadius(),
                         offset,
                         layer.shadowPath(),
                         layer.cornerRadius(),
                         layer.backgroundColor().has_value(),
                         matrix.xx,
                         matrix.yx,
                         matrix.xy,
                         matrix.yy,
                         std::lround(matrix.x0 * 256),
                         std::lround(matrix.y0 * 256)};
    cairo_surface_t* coverage = keep ? ShadowCache::shared().find(key) : nullptr;
    if (coverage) {
        cairo_surface_reference(coverage);
    } else {
        coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, box.width, box.height);
        cairo_t* shadow = cairo_create(coverage);
        cairo_set_matrix(shadow, &matrix);
        cairo_translate(shadow, offset.width, offset.height);
        shape(shadow);
        cairo_destroy(shadow);
        BoxBlur::blurSurface(coverage, deviation, BoxBlur::Edge::Transparent);
        if (keep) ShadowCache::shared().insert(std::move(key), cairo_surface_reference(coverage));
    }

    // Blurred once, the shadow is still composited every frame: not where the layer paints over
    // it anyway.
    const PixelRect boxPixels{box.left, box.top, box.left + box.width, box.top + box.height};
    if (CoveredBackground::clipToUncovered(context, boxPixels, covered) !=
        CoveredBackground::Left::none) {
        DrawingPrimitives::setColor(context, color, opacity);
        cairo_mask_surface(context, coverage, box.left, box.top);
    }
    cairo_surface_destroy(coverage);
    cairo_restore(context);
}

} // namespace platform
