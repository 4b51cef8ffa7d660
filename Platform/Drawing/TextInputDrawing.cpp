/*
 * Paints text fields and text views onto a cairo context from what the controls report about
 * themselves. A field is built up in layers, border first, then text or placeholder, clear button
 * and caret, so that later ones lie over earlier ones. Its text passes through drawLine, which
 * lays out a single line and clips it to the area the field names. A text view hands over its own
 * finished layout instead. No state is kept between calls.
 */
#include "Platform/Drawing/TextInputDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/LineBreakMode.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextInputEditing.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/TextView.h"

#include <cairo.h>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

const Color kPlaceholderTextColor = Color::fromRGB(199, 199, 205);
const Color kRoundedBorderColor = Color::fromWhite(0.8);
const Color kBezelColor = Color::fromWhite(0.5);
const Color kClearButtonColor = Color::fromWhite(0.7);
constexpr double kRoundedRadius = 5;

void drawBorder(cairo_t* context, const TextField& field) {
    const Rect b = field.bounds();
    switch (field.borderStyle()) {
    case TextFieldBorderStyle::None:
        break;
    case TextFieldBorderStyle::Line:
        DrawingPrimitives::strokeRect(context, b, Color::blackColor(), 1);
        break;
    case TextFieldBorderStyle::Bezel:
        DrawingPrimitives::strokeRect(context, b, kBezelColor, 1);
        break;
    case TextFieldBorderStyle::RoundedRect:
        // The white fill is only for a field without a background colour, since it would paint
        // over one.
        if (!field.backgroundColor())
            DrawingPrimitives::fillRect(context, b, Color::whiteColor(), kRoundedRadius);
        DrawingPrimitives::strokeRect(context, b, kRoundedBorderColor, 0.5, kRoundedRadius);
        break;
    }
}

// One line, as wide as it needs, centred in the area's height; its layout's origin `offset` points
// right of the area's left edge, or else the line placed across the area by the alignment
// (natural follows the text's direction). Clipped to the area.
void drawLine(cairo_t* context, const AttributedString& text, const TextDrawing::Style& style,
              const Rect& area, std::optional<double> offset = std::nullopt) {
    // The zero size sets no width limit, so the line comes out at its natural width and the clip
    // below cuts off what does not fit.
    const TextLayout layout =
        TextMeasurer::layout(text, style.font, Size::zero(), 1, LineBreakMode::Clip);
    // Calling front() on an empty vector is undefined, so a layout without lines ends here.
    if (layout.lines.empty()) return;
    const TextLine& line = layout.lines.front();
    // Taking line.x away cancels the line's place inside its layout. With the area at 10 and
    // line.x at 4 the layout starts at 6, which puts the line itself at 10. Centring a 60 wide
    // line in an area of 100 then adds 20. A given offset replaces all of this and is not
    // corrected by line.x.
    double x = area.minX() - line.x;
    if (offset)
        x = area.minX() + *offset;
    else if (style.alignment == TextAlignment::Center)
        x += (area.width() - line.width) / 2;
    else if (style.alignment == TextAlignment::Right ||
             (style.alignment == TextAlignment::Natural && line.rightToLeft))
        x += area.width() - line.width;
    // A cairo clip can only be narrowed by further clipping, so the save and restore pair keeps it
    // from cutting whatever is drawn next.
    cairo_save(context);
    cairo_rectangle(context, area.minX(), area.minY(), area.width(), area.height());
    cairo_clip(context);
    TextDrawing::drawLayout(context, layout, style.color,
                            {x, area.midY() - layout.size.height / 2});
    cairo_restore(context);
}

void drawClearButton(cairo_t* context, const Rect& r) {
    // The shorter side decides, which keeps the circle inside a rectangle that is not square. At
    // 20 by 16 the radius is 8 and the cross reaches 2.8 from the centre along each axis.
    const double radius = std::min(r.width(), r.height()) / 2;
    DrawingPrimitives::fillCircle(context, r.center(), radius, kClearButtonColor);
    const double arm = radius * 0.35;
    cairo_move_to(context, r.midX() - arm, r.midY() - arm);
    cairo_line_to(context, r.midX() + arm, r.midY() + arm);
    cairo_move_to(context, r.midX() + arm, r.midY() - arm);
    cairo_line_to(context, r.midX() - arm, r.midY() + arm);
    DrawingPrimitives::setColor(context, Color::whiteColor());
    cairo_set_line_width(context, 1.5);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(context);
}

} // namespace

void TextInputDrawing::drawTextField(cairo_t* context, const TextField& field) {
    drawBorder(context, field);
    const Rect b = field.bounds();
    if (!field.text().empty()) {
        // Secure entry is asked first, so a secure field's attributed text is never drawn, only
        // its bullets in the field's own font and colour.
        const AttributedString text =
            field.isSecureTextEntry()
                ? AttributedString(TextInputEditing::bullets(field.text()))
                : field.attributedText().value_or(AttributedString(field.text()));
        const Rect area =
            field.isEditing() ? field.editingRectForBounds(b) : field.textRectForBounds(b);
        // When the field gives an offset, it overrides the alignment passed in the style.
        drawLine(context, text, {field.font(), field.textColor(), field.textAlignment()}, area,
                 field.textOffsetInRect(area));
    } else if (!field.placeholder().empty()) {
        // Being edited makes no difference here: the placeholder stays until the field has text.
        drawLine(context,
                 field.attributedPlaceholder().value_or(AttributedString(field.placeholder())),
                 {field.font(), kPlaceholderTextColor, field.textAlignment()},
                 field.placeholderRectForBounds(b));
    }
    if (field.isClearButtonVisible()) drawClearButton(context, field.clearButtonRectForBounds(b));
    // The caret stands at the end of the selected range; without a range there is no place for it.
    if (field.isEditing() && field.selectedTextRange()) {
        const Rect caret = field.caretRectForPosition(field.selectedTextRange()->end());
        DrawingPrimitives::fillRect(context, caret, field.tintColor());
    }
}

void TextInputDrawing::drawTextView(cairo_t* context, const TextView& view) {
    const EdgeInsets inset = view.textContainerInset();
    // The container's padding moves the text sideways only: a left inset of 2 and a padding of 5
    // start it at x 7, while the top inset alone sets y.
    const Point origin{inset.left + view.textContainer().lineFragmentPadding, inset.top};
    const TextLayout layout = view.textLayout();
    TextDrawing::drawLayout(context, layout, view.textColor(), origin);
    if (view.isEditing())
        DrawingPrimitives::fillRect(context, view.caretRectForPosition(view.selectedRange().end()),
                                    view.tintColor());
}

} // namespace platform
