#include "Platform/Drawing/ImageDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/NamedImageArtwork.h"
#include "Platform/Drawing/PixelRect.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace platform {

namespace {

const Color kPlaceholderColor = Color::fromWhite(0.5, 0.25);

// Maps stored pixel coordinates to those of the upright picture.
cairo_matrix_t uprightMatrix(ImageOrientation orientation, double w, double h) {
    cairo_matrix_t m;
    switch (orientation) {
    case ImageOrientation::Up:
        cairo_matrix_init(&m, 1, 0, 0, 1, 0, 0);
        break;
    case ImageOrientation::UpMirrored:
        cairo_matrix_init(&m, -1, 0, 0, 1, w, 0);
        break;
    case ImageOrientation::Down:
        cairo_matrix_init(&m, -1, 0, 0, -1, w, h);
        break;
    case ImageOrientation::DownMirrored:
        cairo_matrix_init(&m, 1, 0, 0, -1, 0, h);
        break;
    case ImageOrientation::LeftMirrored:
        cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0);
        break;
    case ImageOrientation::Right:
        cairo_matrix_init(&m, 0, 1, -1, 0, h, 0);
        break;
    case ImageOrientation::RightMirrored:
        cairo_matrix_init(&m, 0, -1, -1, 0, h, w);
        break;
    case ImageOrientation::Left:
        cairo_matrix_init(&m, 0, -1, 1, 0, 0, w);
        break;
    }
    return m;
}

bool isTurned(ImageOrientation orientation) {
    return orientation == ImageOrientation::Left || orientation == ImageOrientation::Right ||
           orientation == ImageOrientation::LeftMirrored ||
           orientation == ImageOrientation::RightMirrored;
}

// Stretches the picture's surface upright over `rect` with the good filter.
void paintStretched(cairo_t* context, cairo_surface_t* surface, const Image& image,
                    const Rect& rect, double alpha, std::optional<Color> tint) {
    const double storedWidth = image.pixelWidth();
    const double storedHeight = image.pixelHeight();
    const bool turned = isTurned(image.orientation());
    const double uprightWidth = turned ? storedHeight : storedWidth;
    const double uprightHeight = turned ? storedWidth : storedHeight;

    cairo_save(context);
    cairo_rectangle(context, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(context);
    cairo_translate(context, rect.minX(), rect.minY());
    cairo_scale(context, rect.width() / uprightWidth, rect.height() / uprightHeight);
    const cairo_matrix_t upright = uprightMatrix(image.orientation(), storedWidth, storedHeight);
    cairo_transform(context, &upright);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    if (tint) {
        DrawingPrimitives::setColor(context, *tint, alpha);
        cairo_mask(context, pattern);
    } else {
        cairo_set_source(context, pattern);
        cairo_paint_with_alpha(context, alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(context);
}

// The device-space box around a rectangle of the current user space.
std::array<double, 4> deviceBox(cairo_t* context, double x1, double y1, double x2, double y2) {
    std::array<double, 4> box{
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (auto [x, y] : {std::pair{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}) {
        cairo_user_to_device(context, &x, &y);
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
    return box;
}

// Whether drawing over the rectangle can touch a pixel the clip lets through: a picture scrolled
// past the bounds of the list that clips it would otherwise be converted and scaled for nothing.
// A pixel of margin covers the whole pixels a scaled copy lands on and the clip's soft edge.
bool reachesClip(cairo_t* context, const Rect& rect) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(context, &x1, &y1, &x2, &y2);
    if (x2 <= x1 || y2 <= y1) return false;
    const auto clip = deviceBox(context, x1, y1, x2, y2);
    const auto drawn = deviceBox(context, rect.minX(), rect.minY(), rect.maxX(), rect.maxY());
    return drawn[0] - 1 < clip[2] && clip[0] < drawn[2] + 1 && drawn[1] - 1 < clip[3] &&
           clip[1] < drawn[3] + 1;
}

// Device positions are kept to a 4096th of a pixel, far finer than the filter samples, so that a
// picture moved by whole pixels finds the same placement again despite rounding.
double snapped(double value) {
    return std::round(value * 4096) / 4096;
}

// Where the rectangle lands in device pixels, when upright and unturned: its corner's whole
// pixel, and the placement of a scaled copy whose pixels, put there, are those the picture
// stretched over the rectangle shows.
struct Landing {
    int x;
    int y;
    ImageSurfaceCache::Placement placement;
    int width;
    int height;
};

std::optional<Landing> landing(cairo_t* context, const Rect& rect) {
    cairo_matrix_t m;
    cairo_get_matrix(context, &m);
    if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return std::nullopt;
    const double x = snapped(m.xx * rect.minX() + m.x0);
    const double y = snapped(m.yy * rect.minY() + m.y0);
    const double width = snapped(m.xx * rect.width());
    const double height = snapped(m.yy * rect.height());
    constexpr double kFarthest = 1 << 20;
    if (!(std::abs(x) < kFarthest && std::abs(y) < kFarthest && width > 0 && height > 0 &&
          width < kFarthest && height < kFarthest))
        return std::nullopt;
    const double wholeX = std::floor(x);
    const double wholeY = std::floor(y);
    const ImageSurfaceCache::Placement placement{width, height, x - wholeX, y - wholeY};
    return Landing{int(wholeX), int(wholeY), placement, int(std::ceil(placement.offsetX + width)),
                   int(std::ceil(placement.offsetY + height))};
}

std::shared_ptr<cairo_surface_t> borrowed(cairo_surface_t* kept) {
    return std::shared_ptr<cairo_surface_t>(cairo_surface_reference(kept), cairo_surface_destroy);
}

// A copy of the picture as it lands, and its pixels that let nothing through.
struct Landed {
    std::shared_ptr<cairo_surface_t> surface;
    PixelRect opaque;
};

// The picture as it lands, when no copy is kept for the placement: its own surface when that is
// it already, else a copy scaled once and kept with it.
Landed surfaceLanded(cairo_surface_t* surface, const Image& image, const Landing& landed) {
    auto& cache = ImageSurfaceCache::shared();
    const ImageSurfaceCache::Placement& placement = landed.placement;
    if (image.orientation() == ImageOrientation::Up &&
        placement == ImageSurfaceCache::Placement{double(image.pixelWidth()),
                                                  double(image.pixelHeight()), 0, 0})
        return {borrowed(surface), cache.isOpaque(image)
                                       ? PixelRect{0, 0, image.pixelWidth(), image.pixelHeight()}
                                       : PixelRect{}};
    std::shared_ptr<cairo_surface_t> scaled(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, landed.width, landed.height),
        cairo_surface_destroy);
    if (cairo_surface_status(scaled.get()) != CAIRO_STATUS_SUCCESS) return {};
    cairo_t* context = cairo_create(scaled.get());
    paintStretched(context, surface, image,
                   Rect(placement.offsetX, placement.offsetY, placement.width, placement.height), 1,
                   std::nullopt);
    cairo_destroy(context);
    cairo_surface_flush(scaled.get());
    const PixelRect opaque = cache.keepScaledSurface(image, placement, scaled);
    return {std::move(scaled), opaque};
}

void addRect(cairo_t* context, const PixelRect& r) {
    if (!r.isEmpty()) cairo_rectangle(context, r.minX, r.minY, r.maxX - r.minX, r.maxY - r.minY);
}

// Draws the copy over `box`, its corner at the box's, in device space.
// Over a pixel that lets nothing through, blending gives the picture's pixel: those are copied
// where the clip takes them whole (`open`), and only the edges around them are blended.
void paintLanded(cairo_t* context, const Landed& copy, const PixelRect& box, double alpha,
                 std::optional<Color> tint, const PixelRect& open) {
    cairo_rectangle(context, box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY);
    cairo_clip(context);
    if (tint) {
        DrawingPrimitives::setColor(context, *tint, alpha);
        cairo_mask_surface(context, copy.surface.get(), box.minX, box.minY);
        return;
    }
    const PixelRect opaque{copy.opaque.minX + box.minX, copy.opaque.minY + box.minY,
                           copy.opaque.maxX + box.minX, copy.opaque.maxY + box.minY};
    const PixelRect copied = alpha >= 1 ? opaque.intersection(open) : PixelRect{};
    if (copied.isEmpty()) {
        cairo_set_source_surface(context, copy.surface.get(), box.minX, box.minY);
        cairo_paint_with_alpha(context, alpha);
        return;
    }
    cairo_save(context);
    addRect(context, copied);
    cairo_clip(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context, copy.surface.get(), box.minX, box.minY);
    cairo_paint(context);
    cairo_restore(context);
    addRect(context, {box.minX, box.minY, box.maxX, copied.minY});
    addRect(context, {box.minX, copied.maxY, box.maxX, box.maxY});
    addRect(context, {box.minX, copied.minY, copied.minX, copied.maxY});
    addRect(context, {copied.maxX, copied.minY, box.maxX, copied.maxY});
    if (!cairo_has_current_point(context)) return;
    cairo_clip(context);
    cairo_set_source_surface(context, copy.surface.get(), box.minX, box.minY);
    cairo_paint(context);
}

} // namespace

void ImageDrawing::draw(cairo_t* context, const Image& image, const Rect& rect, double alpha,
                        std::optional<Color> tint, const PixelRect& open) {
    // An empty picture (as bars are given to show nothing) draws nothing.
    if (rect.isEmpty() || alpha <= 0 || image.pixelWidth() <= 0 || image.pixelHeight() <= 0) return;
    if (!reachesClip(context, rect)) return;
    const auto landed = landing(context, rect);
    // A copy as large as a good part of the cache would push out the pictures around it.
    const bool fits = landed && size_t(landed->width) * size_t(landed->height) * 4 <=
                                    ImageSurfaceCache::kMaxBytes / 2;
    // A copy kept for the placement is drawn without the picture's own surface, which goes once
    // a copy is made.
    const auto kept = fits ? ImageSurfaceCache::shared().scaledCopy(image, landed->placement)
                           : ImageSurfaceCache::Copy{};
    cairo_surface_t* surface =
        kept.surface ? nullptr : ImageSurfaceCache::shared().surfaceForImage(image);
    if (!kept.surface && !surface) {
        if (auto drawn = NamedImageArtwork::drawnImage(image)) {
            draw(context, drawn->withOrientation(image.orientation()), rect, alpha, tint, open);
            return;
        }
        const double radius = std::min(rect.width(), rect.height()) / 6;
        DrawingPrimitives::addRoundedRect(context, rect, radius);
        DrawingPrimitives::setColor(context, tint ? tint->withAlpha(0.6) : kPlaceholderColor,
                                    alpha);
        cairo_fill(context);
        return;
    }
    const Landed copy = kept.surface ? Landed{borrowed(kept.surface), kept.opaque}
                        : fits       ? surfaceLanded(surface, image, *landed)
                                     : Landed{};
    if (!copy.surface) {
        paintStretched(context, surface, image, rect, alpha, tint);
        return;
    }
    cairo_save(context);
    cairo_identity_matrix(context);
    paintLanded(context, copy,
                {landed->x, landed->y, landed->x + landed->width, landed->y + landed->height},
                alpha, tint, open);
    cairo_restore(context);
}

} // namespace platform
