#include "Platform/Drawing/BoxBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// One pass of a running box average along rows (step: one pixel) or columns (step: one row).
void boxPass(unsigned char* data, int count, int length, ptrdiff_t lineStep, ptrdiff_t step,
             int radius, BoxBlur::Edge edge, std::vector<unsigned char>& line) {
    const int window = 2 * radius + 1;
    line.resize(static_cast<size_t>(length));
    for (int n = 0; n < count; ++n) {
        unsigned char* start = data + n * lineStep;
        for (int i = 0; i < length; ++i)
            line[static_cast<size_t>(i)] = start[i * step];
        const auto at = [&](int i) -> int {
            if (i >= 0 && i < length) return line[static_cast<size_t>(i)];
            if (edge == BoxBlur::Edge::Transparent) return 0;
            return line[static_cast<size_t>(std::clamp(i, 0, length - 1))];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            start[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

} // namespace

void BoxBlur::blurPixels(unsigned char* data, int width, int height, ptrdiff_t stride, int channels,
                         double sigma, Edge edge) {
    const int radius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    if (radius < 1 || width <= 0 || height <= 0) return;
    std::vector<unsigned char> line;
    for (int channel = 0; channel < channels; ++channel) {
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(data + channel, height, width, stride, channels, radius, edge, line);
            boxPass(data + channel, width, height, channels, stride, radius, edge, line);
        }
    }
}

void BoxBlur::blurSurface(cairo_surface_t* surface, double sigma, Edge edge) {
    cairo_surface_flush(surface);
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    blurPixels(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
               cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
               channels, sigma, edge);
    cairo_surface_mark_dirty(surface);
}

} // namespace platform
