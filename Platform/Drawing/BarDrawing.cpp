/*
 * Paints the navigation bar and the tab bar in separate pieces: backing, hairline and tab button.
 * A translucent backing first blurs what is already on the surface and then lays its colour on
 * top, so the content behind a bar has to be drawn before it. The navigation bar's backing and
 * hairline take their opacity from the same background view, which keeps them fading together. Tab
 * buttons place the image first, because the badge is positioned from the image's rectangle.
 */
#include "Platform/Drawing/BarDrawing.h"

#include "Platform/Drawing/BackdropDrawing.h"
#include "Platform/Drawing/DrawingPrimitives.h"
#include "Platform/Drawing/ImageDrawing.h"
#include "Platform/Drawing/TextDrawing.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TextMeasurer.h"

#include <algorithm>

namespace platform {

namespace {

const Color kBarColor = Color::fromWhite(0.97);
constexpr double kTranslucentAlpha = 0.94;
const Color kBarHairlineColor = Color::fromWhite(0, 0.3);
constexpr double kBarHairline = 0.5;
const Color kUnselectedTabColor = Color::fromWhite(0.57);
const Color kBadgeColor = Color::fromRGB(255, 59, 48);
constexpr double kTabImageTop = 7;
constexpr double kTabTitleSize = 10;
constexpr double kTabTitleBottom = 3;
constexpr double kBadgeSize = 13;
constexpr double kBadgeHeight = 18;
constexpr double kBadgePadding = 5;
constexpr double kBadgeOffset = 6;
constexpr double kBarDisabledOpacity = 0.5;

Color barColor(bool translucent) {
    return kBarColor.withAlpha(translucent ? kTranslucentAlpha : 1);
}

// The bar must have a background view, since it is dereferenced unchecked. Hidden counts as 0, and
// the clamp keeps the products below in range.
double backingAlpha(const NavigationBar& bar) {
    const auto& background = *bar.backgroundView();
    return background.isHidden() ? 0 : std::clamp(background.alpha(), 0.0, 1.0);
}

} // namespace

void BarDrawing::drawNavigationBarBackground(cairo_t* context, const NavigationBar& bar) {
    // The backing reaches up under the status bar, as the bar's background view does, and fades
    // with that view.
    const double alpha = backingAlpha(bar);
    if (alpha <= 0) return;
    const Rect backing = bar.backgroundView()->frame();
    // A background image replaces both the blur and the colour.
    if (auto image = bar.backgroundImageForBarMetrics(BarMetrics::Default)) {
        ImageDrawing::draw(context, *image, backing, alpha);
        return;
    }
    // The blur weakens with the backing instead of vanishing at once: at alpha 0.5 its deviation
    // is 5 points, not 10.
    if (bar.isTranslucent())
        BackdropDrawing::blurBehind(context, backing, BackdropDrawing::kBarBlurDeviation * alpha);
    // A bar with a tint gets no fill here, though its blur still happens. Otherwise the two alphas
    // multiply: a translucent bar at half fade is filled at 0.94 * 0.5 = 0.47.
    if (!bar.barTintColor()) {
        const Color color = barColor(bar.isTranslucent());
        DrawingPrimitives::fillRect(context, backing, color.withAlpha(color.alpha * alpha));
    }
}

void BarDrawing::drawNavigationBarShadow(cairo_t* context, const NavigationBar& bar) {
    // The hairline belongs to the backing and fades with it.
    const double alpha = backingAlpha(bar);
    if (alpha <= 0) return;
    const Rect b = bar.bounds();
    // The shadow hangs below the bar's bottom edge, as wide as the bar and as tall as its image.
    // Without one, the plain hairline is drawn only if there is no background image either.
    if (const auto& shadow = bar.shadowImage()) {
        ImageDrawing::draw(context, *shadow, {b.minX(), b.maxY(), b.width(), shadow->size().height},
                           alpha);
    } else if (!bar.backgroundImageForBarMetrics(BarMetrics::Default)) {
        DrawingPrimitives::fillRect(context, {b.minX(), b.maxY(), b.width(), kBarHairline},
                                    kBarHairlineColor.withAlpha(kBarHairlineColor.alpha * alpha));
    }
}

void BarDrawing::drawTabBarBackground(cairo_t* context, const TabBar& bar) {
    if (bar.isTranslucent())
        BackdropDrawing::blurBehind(context, bar.bounds(), BackdropDrawing::kBarBlurDeviation);
    if (!bar.barTintColor())
        DrawingPrimitives::fillRect(context, bar.bounds(), barColor(bar.isTranslucent()));
}

void BarDrawing::drawTabBarShadow(cairo_t* context, const TabBar& bar) {
    const Rect b = bar.bounds();
    // The hairline sits just outside the bar, its lower edge on the bar's top.
    DrawingPrimitives::fillRect(
        context, {b.minX(), b.minY() - kBarHairline, b.width(), kBarHairline}, kBarHairlineColor);
}

void BarDrawing::drawTabBarButton(cairo_t* context, const TabBarButton& button) {
    const auto item = button.item();
    if (!item) return;
    const Rect b = button.bounds();
    const Color ink = button.isSelected() ? button.tintColor() : kUnselectedTabColor;
    const double opacity = item->isEnabled() ? 1 : kBarDisabledOpacity;
    const auto& image = button.isSelected() ? item->selectedImage() : item->image();
    const EdgeInsets& insets = item->imageInsets();
    // With no image this stays an empty rectangle at the centre, which still gives the badge a
    // place to start from.
    Rect imageRect{b.midX(), b.minY() + kTabImageTop, 0, 0};
    if (image) {
        const Size size = image->size();
        // Insets shift the image without resizing it: left 4 and right 1 move it 3 points to the
        // right.
        imageRect = {b.midX() - size.width / 2 + insets.left - insets.right,
                     b.minY() + kTabImageTop + insets.top - insets.bottom, size.width, size.height};
        // An original keeps its own colours, as the device draws it.
        const bool original = image->renderingMode() == ImageRenderingMode::AlwaysOriginal;
        ImageDrawing::draw(context, *image, imageRect, opacity,
                           original ? std::nullopt : std::optional(ink));
    }
    if (item->title()) {
        const Font font = Font::systemFontOfSize(kTabTitleSize, FontWeight::Medium);
        const Offset adjustment = item->titlePositionAdjustment();
        const double height = font.lineHeight();
        // Text takes no separate opacity here, so a disabled item's fade is multiplied into the
        // ink's alpha. The title's box ends 3 points above the button's bottom before the item's
        // adjustment.
        TextDrawing::drawString(context, *item->title(),
                                {font, ink.withAlpha(ink.alpha * opacity), TextAlignment::Center},
                                {b.minX() + adjustment.horizontal,
                                 b.maxY() - kTabTitleBottom - height + adjustment.vertical,
                                 b.width(), height});
    }
    if (const auto& badge = item->badgeValue()) {
        const Font font = Font::systemFontOfSize(kBadgeSize);
        // The width never falls below the height, so short text gets a circle: text 4 wide needs
        // 14 and gets 18, while text 20 wide gets 30.
        const double width = std::max(kBadgeHeight, TextMeasurer::sizeOfString(*badge, font).width +
                                                        2 * kBadgePadding);
        // The badge overlaps the image's right edge by 9 points but starts at least 6 right of the
        // centre. Without insets, an image 40 wide puts it 11 points from the centre, and a
        // missing image puts it at 6.
        const Rect pill{std::max(imageRect.maxX() - kBadgeHeight / 2, b.midX() + kBadgeOffset),
                        b.minY() + 2, width, kBadgeHeight};
        // A radius of half the height rounds the ends fully. The item's opacity is not applied, so
        // the badge of a disabled item keeps its full colour.
        DrawingPrimitives::fillRect(context, pill, kBadgeColor, kBadgeHeight / 2);
        TextDrawing::drawString(context, *badge, {font, Color::whiteColor(), TextAlignment::Center},
                                pill);
    }
}

} // namespace platform
