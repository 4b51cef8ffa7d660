#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An sRGB colour with alpha, each component a fraction 0...1. Equality is exact.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // Components as 0-255 values; alpha stays a fraction.
    static constexpr Color fromRGB(double r, double g, double b, double a = 1) {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }
    // The grey model: one brightness for all three components.
    static constexpr Color fromWhite(double white, double a = 1) {
        return {white, white, white, a};
    }
    // "#RRGGBB", "RRGGBB", "#RRGGBBAA" or "#RGB"; empty for anything else.
    static std::optional<Color> fromHex(std::string_view hex);

    static constexpr Color whiteColor() { return {1, 1, 1, 1}; }
    static constexpr Color blackColor() { return {0, 0, 0, 1}; }
    static constexpr Color clearColor() { return {0, 0, 0, 0}; }
    static constexpr Color grayColor() { return fromWhite(0.5); }
    static constexpr Color blueColor() { return {0, 0, 1, 1}; }

    constexpr Color withAlpha(double a) const { return {red, green, blue, a}; }

    // "#RRGGBB" or "#RRGGBBAA" when not opaque, components rounded; for dumps and logs.
    std::string hexString() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace platform
