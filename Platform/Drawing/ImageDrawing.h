#pragma once

#include "Platform/Drawing/PixelRect.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Rect.h"

#include <optional>

typedef struct _cairo cairo_t;

namespace platform {

// Draws pictures upright, stretched over a rectangle. A named picture without pixels is drawn by
// NamedImageArtwork; one it cannot draw shows as a soft box of its size, so screens still show
// where their pictures go.
// With a tint, only the picture's shape is drawn, in the tint (bar icons). Main thread only.
class ImageDrawing {
public:
    // `open` are device pixels the clip is known to let through whole: there the pixels of an
    // opaque picture are copied rather than blended.
    static void draw(cairo_t* context, const Image& image, const Rect& rect, double alpha = 1,
                     std::optional<Color> tint = std::nullopt, const PixelRect& open = {});
};

} // namespace platform
