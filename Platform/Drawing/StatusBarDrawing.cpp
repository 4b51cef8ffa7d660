/*
 * Paints the status bar from left to right in one ink colour, placing everything from the frame's
 * edges and its middle line. The time is passed in, while the carrier, full signal and full
 * battery are fixed.
 */
#include "Platform/Drawing/StatusBarDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/TextDrawing.h"

#include <cairo.h>

namespace platform {

namespace {

constexpr double kSide = 6;
constexpr double kDot = 5.5;
constexpr double kSignalDotGap = 1.5;
constexpr int kDots = 5;
constexpr double kBatteryWidth = 24;
constexpr double kBatteryHeight = 11;
constexpr double kFontSize = 12;
// The battery's outline and tip are drawn fainter than its charge.
constexpr double kFaded = 0.4;

} // namespace

void StatusBarDrawing::draw(cairo_t* context, const Rect& frame, StatusBarStyle style,
                            const std::string& time) {
    if (frame.isEmpty()) return;
    const Color ink =
        style == StatusBarStyle::LightContent ? Color::whiteColor() : Color::blackColor();
    const double middle = frame.midY();
    // After five dots x stands 6 + 5 * 7 = 41 points from the left edge, and the carrier's name
    // starts 3 points further on.
    double x = frame.minX() + kSide;
    for (int i = 0; i < kDots; ++i, x += kDot + kSignalDotGap)
        DrawingPrimitives::fillCircle(context, {x + kDot / 2, middle}, kDot / 2, ink);
    const Font font = Font::systemFontOfSize(kFontSize);
    TextDrawing::drawString(context, "Carrier", {font, ink, TextAlignment::Left},
                            {x + 3, frame.minY(), 80, frame.height()});
    // Centred in the whole frame, not in the space left between the carrier and the battery.
    TextDrawing::drawString(
        context, time,
        {Font::systemFontOfSize(kFontSize, FontWeight::Semibold), ink, TextAlignment::Center},
        frame);
    // The extra 2 points leave room for the tip: in a frame 375 wide the battery spans 343 to 367
    // and its tip ends at 369, kSide from the edge.
    const Rect battery{frame.maxX() - kSide - 2 - kBatteryWidth, middle - kBatteryHeight / 2,
                       kBatteryWidth, kBatteryHeight};
    DrawingPrimitives::strokeRect(context, battery, ink.withAlpha(kFaded * ink.alpha), 1, 2.5);
    DrawingPrimitives::fillRect(context, battery.insetBy(2, 2), ink, 1);
    DrawingPrimitives::fillRect(context, {battery.maxX() + 0.5, middle - 2, 1.5, 4},
                                ink.withAlpha(kFaded * ink.alpha), 0.75);
    TextDrawing::drawString(context, "100%", {font, ink, TextAlignment::Right},
                            {battery.minX() - 44, frame.minY(), 40, frame.height()});
}

} // namespace platform
