#pragma once

#include "Platform/Drawing/PixelRect.h"

#include <functional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

class Layer;

// The shadow a layer casts: the shape it covers, moved by the shadow offset, blurred by the
// shadow radius, in the shadow colour at the shadow opacity. Drawn in the layer's coordinates.
class ShadowDrawing {
public:
    // `shape` draws what the shadow is cast from into the context it is given (only its coverage
    // counts): the shadow path, or the layer's whole drawing when it has none. The shadow is left
    // out of the `covered` pixels, which the layer's own drawing paints over whole.
    static void draw(cairo_t* context, const Layer& layer,
                     const std::function<void(cairo_t*)>& shape,
                     const std::vector<PixelRect>& covered = {});
};

} // namespace platform
