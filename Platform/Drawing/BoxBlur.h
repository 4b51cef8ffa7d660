#pragma once

#include <cstddef>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A Gaussian blur come close to by three running box averages each way, over one byte per
// channel.
class BoxBlur {
public:
    // What the averages read past the edge of the pixels: nothing (a shadow fades out there), or
    // the edge pixel itself (a backdrop keeps its colour up to its edge).
    enum class Edge { Transparent, Extend };

    // Blurs a whole image surface (A8 or ARGB32) by the deviation in pixels.
    static void blurSurface(cairo_surface_t* surface, double sigma, Edge edge);
    // Blurs a rectangle of pixels, `channels` bytes each, rows `stride` bytes apart.
    static void blurPixels(unsigned char* data, int width, int height, ptrdiff_t stride,
                           int channels, double sigma, Edge edge);
    // The same blur of 4-byte pixels with the edge extended, taken at half the size and drawn
    // back up: a quarter of the work, within a few levels of the full blur once the deviation is
    // wide (kHalfSizeDeviation and more) and the pixels span two deviations or more each way, where
    // nothing sharp is left for the half size to lose. Other blurs are taken at full size.
    static void blurPixelsAtHalfSize(unsigned char* data, int width, int height, ptrdiff_t stride,
                                     double sigma);
    static constexpr double kHalfSizeDeviation = 10;
};

} // namespace platform
