#pragma once

#include "Platform/Drawing/ArtworkLayer.h"
#include "Platform/UI/Rect.h"

typedef struct _cairo cairo_t;

namespace platform {

// The application's wordmark: its name in the platform's bold face, as large as the box allows,
// after the mark (ArtworkShapes) as tall as the box when the layer asks for one; the whole
// centred in the box. Main thread only.
class WordmarkDrawing {
public:
    static void draw(cairo_t* context, const ArtworkLayer& layer, const Rect& box);
};

} // namespace platform
