#include "Platform/Drawing/WordmarkDrawing.h"

#include "Platform/Drawing/ArtworkShapes.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/TextMeasurer.h"

#include <algorithm>

namespace platform {

namespace {

// Of the box's height: the letters' size, and the gap after the mark.
constexpr double kLetterSize = 0.72;
constexpr double kMarkGap = 0.25;

} // namespace

void WordmarkDrawing::draw(cairo_t* context, const ArtworkLayer& layer, const Rect& box) {
    if (box.isEmpty()) return;
    const double markWidth = layer.mark ? box.height() * (1 + kMarkGap) : 0;
    const double room = box.width() - markWidth;
    if (room <= 0) return;
    Font font = Font::boldSystemFontOfSize(box.height() * kLetterSize);
    double textWidth = TextMeasurer::sizeOfString(layer.name, font).width;
    if (textWidth > room) {
        font = Font::boldSystemFontOfSize(font.pointSize * room / textWidth);
        textWidth = TextMeasurer::sizeOfString(layer.name, font).width;
    }
    const double left = box.minX() + (box.width() - markWidth - textWidth) / 2;
    if (layer.mark) ArtworkShapes::drawMark(context, layer.color, {left, box.minY()}, box.height());
    // A little wider than measured, so rounding never wraps the name.
    TextDrawing::drawString(context, layer.name, {font, layer.color, TextAlignment::Left},
                            {left + markWidth, box.minY(), textWidth + 1, box.height()});
}

} // namespace platform
