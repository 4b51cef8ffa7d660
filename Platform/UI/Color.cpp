/*
 * Converts colours between hex text and fractions. Parsing accepts digits of either case and
 * rejects the whole text on one bad digit; writing uses capitals and rounds to bytes.
 */
#include "Platform/UI/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int byteOf(double component) {
    // Clamping first keeps each channel to two hex digits; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

} // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
        digits[i] = hexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    const auto byte = [&](size_t i) {
        // A short digit stands for itself doubled: A is 10 * 17 = 170, the same as AA.
        return hex.size() == 3 ? digits[i] * 17 / 255.0
                               : (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0;
    };
    return Color{byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 1};
}

std::string Color::hexString() const {
    // Fits the longest form: the hash, eight digits and the terminating zero.
    char text[10];
    if (alpha >= 1)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", byteOf(red), byteOf(green), byteOf(blue));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byteOf(red), byteOf(green),
                      byteOf(blue), byteOf(alpha));
    return text;
}

} // namespace platform
