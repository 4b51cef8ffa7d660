/*
 * Fixed palette of the application, each colour built anew on every call. Coloured shades are
 * mostly given as components from 0 to 255, greys mostly as a white level from 0 to 1. Some
 * entries share the same values under different names, so changing one leaves its twin as it was.
 */
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"

using platform::Color;

namespace ApplicationColors {

Color qv_offlineStatusGrayColor() {
    return Color::fromRGB(178, 178, 178);
}

Color qv_imagePlaceholderColor() {
    return Color::fromRGB(236, 236, 236);
}

Color qv_darkSkyBlueColor() {
    return Color::fromRGB(74, 144, 226);
}

Color qv_darkSkyBlueColor_o() {
    // The same blue as qv_darkSkyBlueColor at 7% opacity, so what lies behind shows through; the
    // two must be changed together to stay matched.
    return Color::fromRGB(74, 144, 226, 0.07);
}

Color qv_babyBlueColor() {
    return Color::fromRGB(177, 213, 255);
}

Color qv_orangeColor() {
    return Color::fromRGB(245, 166, 35);
}

Color qv_grayBorderColor() {
    return Color::fromRGB(225, 225, 225);
}

Color qv_aquaMarineColor() {
    return Color::fromRGB(80, 227, 194);
}

Color qv_purpleColor() {
    return Color::fromRGB(220, 123, 166);
}

Color qv_darkGrayBorderColor() {
    return Color::fromRGB(189, 189, 189);
}

Color qv_appleGreenColor() {
    return Color::fromRGB(126, 211, 33);
}

Color qv_warmGrayColor() {
    // The divisor must stay a floating-point number: 124 / 255.0 is about 0.486, while integer
    // division would give 0, which is black.
    return Color::fromWhite(124 / 255.0);
}

Color qv_grayBackgroundColor() {
    return Color::fromWhite(250 / 255.0);
}

Color qv_whiteColor() {
    return Color::fromWhite(250 / 255.0);
}

Color qv_whiteTwoColor() {
    return Color::fromWhite(242 / 255.0);
}

Color qv_black9Color() {
    // Nearly black, about 0.012, at 9% opacity.
    return Color::fromWhite(3 / 255.0, 0.09);
}

Color qv_grayishBrownColor() {
    return Color::fromWhite(75 / 255.0);
}

Color qv_greyishColor() {
    return Color::fromWhite(169 / 255.0);
}

Color qv_warmGrayTagColor() {
    return Color::fromWhite(151 / 255.0);
}

// Mixes two notations: 0.6 equals 153 of 255.
Color qv_closedSyndicateColor() {
    // Green is exactly 0.6, as the palette gives it.
    return Color::fromFractions(137 / 255.0, 0.6, 172 / 255.0);
}

Color qv_scarletColor() {
    return Color::fromRGB(208, 2, 27);
}

Color qv_grayNotificationBorderColor() {
    return Color::fromWhite(215 / 255.0);
}

Color qv_duckEggBlueColor() {
    return Color::fromRGB(237, 244, 253);
}

Color qv_nitishRedColor() {
    return Color::fromRGB(255, 51, 76);
}

Color qv_squashColor() {
    // Same components as qv_orangeColor.
    return Color::fromRGB(245, 166, 35);
}

Color qv_snackBarGrayColor() {
    return Color::fromRGB(51, 51, 51);
}

} // namespace ApplicationColors
