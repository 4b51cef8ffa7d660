#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/TextAlignment.h"
#include "Platform/UI/TextLayout.h"

#include <cstdint>
#include <string_view>

typedef struct _cairo cairo_t;

namespace platform {

// Draws the very Pango layout the text measurer made, so drawn text fills exactly the frames it
// was measured for: the lines it shows, shaped, in their faces and colours (emoji in theirs).
// Main thread only.
class TextDrawing {
public:
    // How the text looks where its attributes say nothing.
    struct Style {
        Font font;
        Color color = Color::blackColor();
        TextAlignment alignment = TextAlignment::Natural;
    };

    // Draws the layout's lines with their top left at `origin`, in `color` where the text's
    // attributes name none.
    static void drawLayout(cairo_t* context, const TextLayout& layout, const Color& color,
                           Point origin);
    // Lays the text out in the rectangle's width and draws it centred vertically in it.
    static void drawString(cairo_t* context, std::string_view text, const Style& style,
                           const Rect& rect, int64_t numberOfLines = 1);
};

} // namespace platform
