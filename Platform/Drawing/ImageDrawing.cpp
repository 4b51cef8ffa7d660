#include "Platform/Drawing/ImageDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ImageSurfaceCache.h"
#include "Platform/Drawing/NamedImageArtwork.h"

#include <cairo.h>

#include <algorithm>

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

} // namespace

void ImageDrawing::draw(cairo_t* context, const Image& image, const Rect& rect, double alpha,
                        std::optional<Color> tint) {
    // An empty picture (as bars are given to show nothing) draws nothing.
    if (rect.isEmpty() || alpha <= 0 || image.pixelWidth() <= 0 || image.pixelHeight() <= 0) return;
    cairo_surface_t* surface = ImageSurfaceCache::shared().surfaceForImage(image);
    if (!surface) {
        if (auto drawn = NamedImageArtwork::drawnImage(image)) {
            draw(context, drawn->withOrientation(image.orientation()), rect, alpha, tint);
            return;
        }
        const double radius = std::min(rect.width(), rect.height()) / 6;
        DrawingPrimitives::addRoundedRect(context, rect, radius);
        DrawingPrimitives::setColor(context, tint ? tint->withAlpha(0.6) : kPlaceholderColor,
                                    alpha);
        cairo_fill(context);
        return;
    }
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

} // namespace platform
