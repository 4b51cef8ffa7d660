/*
 * Paints an alert from the rectangles that AlertLayout computes, adding the fonts, colours and
 * hairlines. Painting goes from back to front: the dimming over the whole view, the panels, the
 * title and message, then each button's hairlines and title. The layout is built afresh from the
 * controller on each draw, so no frames are kept between draws.
 */
#include "Platform/Drawing/AlertDrawing.h"

#include "Platform/Drawing/AlertLayout.h"
#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/AlertView.h"

#include <algorithm>

namespace platform {

namespace {

const Color kDimColor = Color::fromWhite(0, 0.4);
const Color kPanelColor = Color::fromWhite(0.97);
const Color kAlertHairlineColor = Color::fromWhite(0, 0.2);
const Color kSheetTextColor = Color::fromWhite(0.56);
const Color kDestructiveColor = Color::fromRGB(255, 59, 48);
const Color kDisabledColor = Color::fromWhite(0.6);
constexpr double kPanelRadius = 13;
constexpr double kAlertHairline = 0.5;

// Cancel is the one style set in semibold, in sheets as well as in alerts.
Font buttonFont(bool sheet, const AlertAction& action) {
    const bool bold = action.style() == AlertActionStyle::Cancel;
    return Font::systemFontOfSize(sheet ? 20 : 17,
                                  bold ? FontWeight::Semibold : FontWeight::Regular);
}

// The enabled state is tested before the style, so a disabled destructive button is grey rather
// than red.
Color buttonColor(const AlertAction& action, const Color& tint) {
    if (!action.isEnabled()) return kDisabledColor;
    return action.style() == AlertActionStyle::Destructive ? kDestructiveColor : tint;
}

} // namespace

// AlertLayout measures the title with this same font, as it does the message with messageFont, so
// a change of size here also moves the buttons and resizes the panel.
Font AlertDrawing::titleFont(bool sheet) {
    return sheet ? Font::systemFontOfSize(13, FontWeight::Semibold)
                 : Font::systemFontOfSize(17, FontWeight::Semibold);
}

Font AlertDrawing::messageFont() {
    return Font::systemFontOfSize(13);
}

void AlertDrawing::draw(cairo_t* context, const AlertView& view) {
    const auto alert = view.controller();
    // Without a controller nothing is painted, not even the dimming.
    if (!alert) return;
    const Rect b = view.bounds();
    DrawingPrimitives::fillRect(context, b, kDimColor);
    const AlertLayout layout(*alert, b);
    const bool sheet = layout.isSheet();
    for (const Rect& panel : layout.panels())
        DrawingPrimitives::fillRect(context, panel, kPanelColor, kPanelRadius);
    const Color textColor = sheet ? kSheetTextColor : Color::blackColor();
    // The layout sets a text frame only when the text is present and not empty.
    if (layout.titleFrame())
        TextDrawing::drawString(context, alert->title().value_or(""),
                                {titleFont(sheet), textColor, TextAlignment::Center},
                                *layout.titleFrame(), 0);
    if (layout.messageFrame())
        TextDrawing::drawString(context, alert->message().value_or(""),
                                {messageFont(), textColor, TextAlignment::Center},
                                *layout.messageFrame(), 0);
    const Color tint = view.tintColor();
    for (const AlertLayout::Button& button : layout.buttons()) {
        const Rect f = button.frame;
        // A button that starts at its panel's top has nothing above it to be divided from, so it
        // gets no line; under a title or message even the first button gets one. Exact comparison
        // works because, without text, the layout adds only zeros to the panel's top to place that
        // button.
        const bool firstInPanel = std::any_of(layout.panels().begin(), layout.panels().end(),
                                              [&](const Rect& p) { return p.minY() == f.minY(); });
        if (!firstInPanel)
            DrawingPrimitives::fillRect(context, {f.minX(), f.minY(), f.width(), kAlertHairline},
                                        kAlertHairlineColor);
        if (button.separatorOnLeft)
            DrawingPrimitives::fillRect(context, {f.minX(), f.minY(), kAlertHairline, f.height()},
                                        kAlertHairlineColor);
        TextDrawing::drawString(context, button.action->title().value_or(""),
                                {buttonFont(sheet, *button.action),
                                 buttonColor(*button.action, tint), TextAlignment::Center},
                                f.insetBy(AlertLayout::kMargin, 0));
    }
}

} // namespace platform
