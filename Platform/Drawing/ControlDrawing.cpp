/*
 * Paints three controls from their current state, keeping nothing between calls. Each function
 * works out its geometry from the control's bounds and hands the shapes to DrawingPrimitives,
 * while segment pictures and titles go through ImageDrawing and TextDrawing. Optional tints left
 * unset fall back to the constants here or to white. The segmented control alone changes the clip,
 * and it restores it before drawing its outline.
 */
#include "Platform/Drawing/ControlDrawing.h"

#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/PageControl.h"
#include "Platform/UI/SegmentedControl.h"
#include "Platform/UI/Switch.h"

#include <cairo.h>

#include <algorithm>

namespace platform {

namespace {

const Color kSwitchOnColor = Color::fromRGB(76, 217, 100);
const Color kSwitchBorderColor = Color::fromWhite(0.9);
const Color kThumbEdgeColor = Color::fromWhite(0, 0.15);
const Color kDotColor = Color::fromWhite(1, 0.3);
constexpr double kSwitchBorder = 1.5;
constexpr double kThumbInset = 2;
constexpr double kSegmentRadius = 4;
constexpr double kSegmentFontSize = 13;
constexpr double kDisabledOpacity = 0.4;
constexpr double kDotSide = 7;
constexpr double kDotGap = 9;

} // namespace

void ControlDrawing::drawSwitch(cairo_t* context, const Switch& control) {
    const Rect b = control.bounds();
    const double radius = b.height() / 2;
    if (control.isOn()) {
        DrawingPrimitives::fillRect(context, b, control.onTintColor().value_or(kSwitchOnColor),
                                    radius);
    } else {
        DrawingPrimitives::fillRect(context, b, Color::whiteColor(), radius);
        DrawingPrimitives::strokeRect(context, b, kSwitchBorderColor, kSwitchBorder, radius);
    }
    // A track 51 wide and 31 high gets a thumb 27 across, centred 35.5 from the left when on and
    // 15.5 when off. Under 4 high the side stays at 0 instead of turning negative.
    const double side = std::max(0.0, b.height() - 2 * kThumbInset);
    const double x =
        control.isOn() ? b.maxX() - kThumbInset - side / 2 : b.minX() + kThumbInset + side / 2;
    const Point center{x, b.midY()};
    // Drawn first and half a point larger, so an opaque thumb leaves just a thin rim of it
    // showing.
    DrawingPrimitives::fillCircle(context, center, side / 2 + 0.5, kThumbEdgeColor);
    DrawingPrimitives::fillCircle(context, center, side / 2,
                                  control.thumbTintColor().value_or(Color::whiteColor()));
}

void ControlDrawing::drawSegmentedControl(cairo_t* context, const SegmentedControl& control) {
    const size_t count = control.numberOfSegments();
    const Rect b = control.bounds();
    // Leaving here also keeps the width below from being divided by zero.
    if (count == 0 || b.isEmpty()) return;
    const Color tint = control.tintColor();
    const double width = b.width() / static_cast<double>(count);
    cairo_save(context);
    // The segment fills are plain rectangles; this clip rounds the outer corners of the first and
    // last.
    DrawingPrimitives::addRoundedRect(context, b, kSegmentRadius);
    cairo_clip(context);
    for (size_t i = 0; i < count; ++i) {
        const Rect segment{b.minX() + width * static_cast<double>(i), b.minY(), width, b.height()};
        // A momentary control shows no selection, and a negative index matches no segment.
        const bool selected =
            !control.isMomentary() && control.selectedSegmentIndex() == static_cast<int64_t>(i);
        const double opacity = control.isEnabledForSegmentAtIndex(i) ? 1 : kDisabledOpacity;
        if (selected)
            DrawingPrimitives::fillRect(context, segment, tint.withAlpha(tint.alpha * opacity));
        const Color ink = selected ? Color::whiteColor() : tint;
        // A picture wins over a title. It keeps its own size, so a large one is cut at the
        // control's outline, not at its segment's edges.
        if (auto image = control.imageForSegmentAtIndex(i)) {
            const Size size = image->size();
            ImageDrawing::draw(context, *image,
                               {segment.midX() - size.width / 2, segment.midY() - size.height / 2,
                                size.width, size.height},
                               opacity, ink);
        } else if (auto title = control.titleForSegmentAtIndex(i)) {
            TextDrawing::drawString(context, *title,
                                    {Font::systemFontOfSize(kSegmentFontSize),
                                     ink.withAlpha(ink.alpha * opacity), TextAlignment::Center},
                                    segment);
        }
        // The divider straddles the boundary, half a point on each side, and comes after the fills
        // of both neighbours so that neither hides it.
        if (i > 0)
            DrawingPrimitives::fillRect(context, {segment.minX() - 0.5, b.minY(), 1, b.height()},
                                        tint);
    }
    cairo_restore(context);
    // Stroked outside the clip, whose softened corners would otherwise thin the outline there.
    DrawingPrimitives::strokeRect(context, b, tint, 1, kSegmentRadius);
}

void ControlDrawing::drawPageControl(cairo_t* context, const PageControl& control) {
    const int64_t pages = control.numberOfPages();
    if (pages <= 0 || (pages == 1 && control.hidesForSinglePage())) return;
    const Rect b = control.bounds();
    const double total =
        static_cast<double>(pages) * kDotSide + static_cast<double>(pages - 1) * kDotGap;
    // The centre of the first dot. Three pages take 3 * 7 + 2 * 9 = 39, so around a middle of 100
    // the dots sit at 84, 100 and 116.
    double x = b.midX() - total / 2 + kDotSide / 2;
    for (int64_t page = 0; page < pages; ++page, x += kDotSide + kDotGap) {
        const Color color =
            page == control.currentPage()
                ? control.currentPageIndicatorTintColor().value_or(Color::whiteColor())
                : control.pageIndicatorTintColor().value_or(kDotColor);
        DrawingPrimitives::fillCircle(context, {x, b.midY()}, kDotSide / 2, color);
    }
}

} // namespace platform
