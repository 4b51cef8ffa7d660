/*
 * Draws straight into the pixel buffer's own memory rather than a copy, so the buffer has to
 * outlive the canvas.
 */
#include "Platform/Drawing/Canvas.h"

#include "Platform/Drawing/PixelBuffer.h"

#include <cairo.h>

namespace platform {

Canvas::Canvas(PixelBuffer& pixels, double scale)
    : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                   CAIRO_FORMAT_ARGB32, pixels.width(),
                                                   pixels.height(), pixels.stride())),
      context_(cairo_create(surface_)) {
    cairo_scale(context_, scale, scale);
}

Canvas::~Canvas() {
    cairo_destroy(context_);
    // Drawing still pending has to reach the buffer before its surface goes.
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

} // namespace platform
