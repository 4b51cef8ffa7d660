/*
 * Draws text that Pango has laid out, line by line, in one colour. drawString builds a layout for
 * a plain string and passes it to drawLayout, which also takes ready layouts.
 */
#include "Platform/Drawing/TextDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/UI/AttributedString.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextMeasurer.h"

#include <pango/pangocairo.h>

#include <string>

namespace platform {

void TextDrawing::drawLayout(cairo_t* context, const TextLayout& layout, const Color& color,
                             Point origin) {
    PangoLayout* pango = layout.pangoLayout();
    if (!pango || layout.lines.empty()) return;
    cairo_save(context);
    DrawingPrimitives::setColor(context, color);
    PangoLayoutIter* iter = pango_layout_get_iter(pango);
    // Stops at the lines the layout lists or at Pango's last line, whichever comes first.
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        PangoRectangle logical;
        // The logical x carries the shift that alignment gives a line. Cairo puts the line's
        // baseline at the current point, so y is taken from the baseline, not the line's top.
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        cairo_move_to(context, origin.x + pango_units_to_double(logical.x),
                      origin.y + pango_units_to_double(pango_layout_iter_get_baseline(iter)));
        pango_cairo_show_layout_line(context, pango_layout_iter_get_line_readonly(iter));
        if (!pango_layout_iter_next_line(iter)) break;
    }
    pango_layout_iter_free(iter);
    cairo_restore(context);
}

void TextDrawing::drawString(cairo_t* context, std::string_view text, const Style& style,
                             const Rect& rect, int64_t numberOfLines) {
    if (text.empty()) return;
    const TextLayout layout =
        TextMeasurer::layout(AttributedString{std::string(text)}, style.font, {rect.width(), 0},
                             numberOfLines, LineBreakMode::TruncateTail, style.alignment);
    // Centres the text vertically: 14 points high in a rectangle of 20, it starts 3 below the top.
    // Taller text sticks out equally above and below.
    drawLayout(context, layout, style.color,
               {rect.minX(), rect.minY() + (rect.height() - layout.size.height) / 2});
}

} // namespace platform
