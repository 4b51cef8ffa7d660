#pragma once

#include "Platform/UI/Color.h"

#include <string>

namespace platform {

// One step of a named image's drawing, as the image table gives it; the steps of an image are
// drawn bottom first, each in the image's bounds less its padding.
struct ArtworkLayer {
    enum class Kind {
        // An icon of the icon font, by its icon name.
        Glyph,
        // A vector shape of our own (ArtworkShapes).
        Shape,
        // The application's name as text, after a mark when `mark` is set.
        Wordmark,
        // From `color` to `to` in the named direction: "down", "right" or "radial".
        Gradient,
        // A repeated figure (ArtworkFills) in `color`, `spacing` points apart.
        Pattern,
    };

    Kind kind = Kind::Shape;
    // The icon name, shape, text, gradient direction or pattern.
    std::string name;
    Color color;
    Color to = Color::clearColor();
    // Points left clear on every side.
    double padding = 0;
    // Of strokes, in points.
    double lineWidth = 2;
    double spacing = 12;
    bool mark = false;
};

} // namespace platform
