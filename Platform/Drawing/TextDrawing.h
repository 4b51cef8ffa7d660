#pragma once

#include "Platform/UI/AttributedString.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextLayout.h"

#include <cstdint>
#include <optional>
#include <string_view>

typedef struct _cairo cairo_t;

namespace platform {

// Draws text as the text measurer laid it out: every character cluster where the measurer put it,
// in the glyphs of the same font file, so drawn text fills exactly the frames it was measured
// for. Italic text leans (the measurer gives it the upright advances). Main thread only.
class TextDrawing {
public:
    // How the text looks where its attributes say nothing.
    struct Style {
        Font font;
        Color color = Color::blackColor();
        TextAlignment alignment = TextAlignment::Natural;
        // Links take this colour, underlined; empty leaves them as their attributes say.
        std::optional<Color> linkColor;
    };

    // Draws the lines top down from `origin`, each placed across `width` by its alignment.
    static void drawLayout(cairo_t* context, const TextLayout& layout, const AttributedString& text,
                           const Style& style, Point origin, double width);
    // Where a line starts across `width`: by the alignment of its first character's attributes,
    // else by the given one.
    static double lineOffset(const TextLine& line, const AttributedString& text,
                             TextAlignment alignment, double width);
    // Lays the text out in the rectangle's width and draws it centred vertically in it.
    static void drawString(cairo_t* context, std::string_view text, const Style& style,
                           const Rect& rect, int64_t numberOfLines = 1);
};

} // namespace platform
