/*
 * Reads a colour's channels as stored and computes hue, saturation and brightness from the largest
 * and smallest of red, green and blue. Nothing is kept between calls.
 */
#include "Classes/Presentation/Categories/UIColor+Components.h"

#include <algorithm>
#include <cmath>

using platform::Color;

namespace Components {

bool isClear(const Color& color) {
    return color.alpha == 0;
}

bool isWhite(const Color& color) {
    return color.red == 1 && color.green == 1 && color.blue == 1;
}

bool isBlack(const Color& color) {
    return color.red == 0 && color.green == 0 && color.blue == 0;
}

Color colorByAdjustingComponentsBy(const Color& color, double delta) {
    return Color::fromClampedFractions(color.red + delta, color.green + delta, color.blue + delta,
                                       color.alpha);
}

double red(const Color& color) {
    return color.red;
}

double green(const Color& color) {
    return color.green;
}

double blue(const Color& color) {
    return color.blue;
}

double hue(const Color& color) {
    const double maximum = std::max({color.red, color.green, color.blue});
    const double range = maximum - std::min({color.red, color.green, color.blue});
    // With all three channels equal, the divisions by range below would be by zero.
    if (range == 0) return 0;
    double sixths;
    // Position on the colour circle in sixths, with red at 0, green at 2 and blue at 4. Adding 6
    // before fmod wraps negatives: red 1, green 0, blue 0.5 gives 5.5 rather than -0.5, so the hue
    // is about 0.917.
    if (maximum == color.red)
        sixths = std::fmod((color.green - color.blue) / range + 6, 6);
    else if (maximum == color.green)
        sixths = (color.blue - color.red) / range + 2;
    else
        sixths = (color.red - color.green) / range + 4;
    return sixths / 6;
}

double saturation(const Color& color) {
    const double maximum = std::max({color.red, color.green, color.blue});
    // Black would otherwise divide 0 by 0.
    if (maximum == 0) return 0;
    return (maximum - std::min({color.red, color.green, color.blue})) / maximum;
}

double brightness(const Color& color) {
    return std::max({color.red, color.green, color.blue});
}

double alpha(const Color& color) {
    return color.alpha;
}

} // namespace Components
