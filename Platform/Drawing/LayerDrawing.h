#pragma once

#include "Platform/Drawing/PixelRect.h"

#include <functional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

class Layer;

// Composites a layer as the device does, in its superlayer's coordinates: its shadow, then,
// clipped to its bounds (rounded by the corner radius) when it masks to bounds, its background,
// its own content, its sublayers and its border; all through its mask and at its opacity. Hidden
// layers, fully transparent ones and those whose geometry collapses draw nothing.
class LayerDrawing {
public:
    using Content = std::function<void(cairo_t*)>;
    // The pixels of the layer's background that the drawing after it paints over whole, asked in
    // the layer's own coordinates; `open` are those the clip lets through whole. The background
    // is left out there.
    using Covered = std::function<std::vector<PixelRect>(cairo_t*, const PixelRect& open)>;

    // `content` draws, in the layer's own coordinates, what lies between background and border.
    static void draw(cairo_t* context, const Layer& layer, const Content& content,
                     const Covered& covered = nullptr);
    // A free-standing layer: its content is its shape (a shape layer's) and its sublayers.
    static void drawLayer(cairo_t* context, const Layer& layer);
    static void drawSublayers(cairo_t* context, const Layer& layer);
    // The device pixels the clip lets through whole, in a layer's content or under no layer.
    static PixelRect openPixels(cairo_t* context);
    // A shape layer's path, filled and stroked; nothing for other layers. A view backed by a
    // shape layer draws it beneath its own content.
    static void drawShapeOf(cairo_t* context, const Layer& layer);
};

} // namespace platform
