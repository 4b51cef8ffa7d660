/*
 * Blurs pixels in place on the surface being drawn to, and lays a style's tint over them for
 * effect views. A rectangle goes from user space to whole pixels of that surface, is cut to its
 * edges, and is then handed to the box blur. Content behind a view must already be drawn when
 * these calls come, and the tint must follow the blur or it would be blurred too.
 */
#include "Platform/Drawing/BackdropDrawing.h"

#include "Platform/Drawing/BoxBlur.h"
#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/VisualEffectView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Color tintOfStyle(BlurEffectStyle style) {
    switch (style) {
    case BlurEffectStyle::ExtraLight:
        return Color::fromWhite(0.97, 0.8);
    case BlurEffectStyle::Light:
        return Color::fromWhite(1, 0.3);
    case BlurEffectStyle::Dark:
        return Color::fromWhite(0.11, 0.73);
    }
    return Color::clearColor();
}

} // namespace

void BackdropDrawing::blurBehind(cairo_t* context, const Rect& rect, double deviation) {
    if (rect.isEmpty()) return;
    // Inside a pushed group this is the group's own surface, whose device offset is added to the
    // corners below.
    cairo_surface_t* target = cairo_get_group_target(context);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    // Both formats take four bytes a pixel, which the address computed below relies on.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;

    double x1 = rect.minX(), y1 = rect.minY(), x2 = rect.maxX(), y2 = rect.maxY();
    cairo_user_to_device(context, &x1, &y1);
    cairo_user_to_device(context, &x2, &y2);
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    // Edges round outwards, so partly covered pixels are blurred too: 10.4 to 20.2 becomes pixels
    // 10 up to, not including, 21.
    const int left = std::clamp(static_cast<int>(std::floor(std::min(x1, x2) + offsetX)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(std::min(y1, y2) + offsetY)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(std::max(x1, x2) + offsetX)), 0, width);
    const int bottom =
        std::clamp(static_cast<int>(std::ceil(std::max(y1, y2) + offsetY)), 0, height);
    if (right <= left || bottom <= top) return;

    // The length of a transformed unit vector is the scale: at two pixels a point, a deviation of
    // 10 becomes 20.
    double unit = 1, zero = 0;
    cairo_user_to_device_distance(context, &unit, &zero);
    // Cairo needs pending drawing flushed before its pixels are touched directly, and the surface
    // marked dirty afterwards.
    cairo_surface_flush(target);
    const int stride = cairo_image_surface_get_stride(target);
    unsigned char* data = cairo_image_surface_get_data(target) + top * stride + left * 4;
    BoxBlur::blurPixelsAtHalfSize(data, right - left, bottom - top, stride,
                                  deviation * std::hypot(unit, zero));
    cairo_surface_mark_dirty(target);
}

bool BackdropDrawing::readsBehind(const View& view) {
    return dynamic_cast<const VisualEffectView*>(&view) ||
           dynamic_cast<const NavigationBar*>(&view) || dynamic_cast<const TabBar*>(&view);
}

void BackdropDrawing::drawEffectView(cairo_t* context, const VisualEffectView& view) {
    blurBehind(context, view.bounds(), kBarBlurDeviation);
    DrawingPrimitives::fillRect(context, view.bounds(), tintOfStyle(view.blurEffectStyle()));
}
} // namespace platform
