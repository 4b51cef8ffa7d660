#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class PixelBuffer;

// A Cairo context drawing into a pixel buffer, in points: one point is `scale` pixels.
class Canvas {
public:
    Canvas(PixelBuffer& pixels, double scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return context_; }

private:
    cairo_surface_t* surface_;
    cairo_t* context_;
};

} // namespace platform
