#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace color_detail {
// Not a constant expression, so a literal outside its range stops the build where it is written.
inline void outOfRange() {}
} // namespace color_detail

// One colour channel as a designer writes it, an integer 0...255 known when building. A fraction
// meant for the 0...1 constructors (0.5, 178.0 / 255) does not convert.
class ColorByte {
public:
    template <std::integral T> consteval ColorByte(T value) : value_(static_cast<int>(value)) {
        if (value < 0 || value > 255) color_detail::outOfRange();
    }
    template <std::floating_point T> ColorByte(T) = delete;

    constexpr double fraction() const { return value_ / 255.0; }

private:
    int value_;
};

// One colour component as a fraction 0...1 known when building; 178 for 178.0 / 255 is refused.
class ColorFraction {
public:
    consteval ColorFraction(double value) : value_(value) {
        if (!(value >= 0 && value <= 1)) color_detail::outOfRange();
    }

    constexpr double value() const { return value_; }

private:
    double value_;
};

// An sRGB colour with alpha, each component a fraction 0...1. Written only through the named
// constructors, each of which says its range and refuses the other. Equality is exact.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color() = default;

    // Channels as 0-255 values; alpha stays a fraction.
    static constexpr Color fromRGB(ColorByte r, ColorByte g, ColorByte b, ColorFraction a = 1.0) {
        return {r.fraction(), g.fraction(), b.fraction(), a.value()};
    }
    // Components as fractions 0...1.
    static constexpr Color fromFractions(ColorFraction r, ColorFraction g, ColorFraction b,
                                         ColorFraction a = 1.0) {
        return {r.value(), g.value(), b.value(), a.value()};
    }
    // Components computed at run time, each clamped into 0...1.
    static constexpr Color fromClampedFractions(double r, double g, double b, double a = 1) {
        return {clamped(r), clamped(g), clamped(b), clamped(a)};
    }
    // The grey model: one brightness fraction for all three components.
    static constexpr Color fromWhite(ColorFraction white, ColorFraction a = 1.0) {
        return {white.value(), white.value(), white.value(), a.value()};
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

private:
    constexpr Color(double r, double g, double b, double a) : red(r), green(g), blue(b), alpha(a) {}
    static constexpr double clamped(double value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
};

} // namespace platform
