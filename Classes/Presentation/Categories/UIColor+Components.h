#pragma once

#include "Platform/UI/Color.h"

// Reading a colour's components and deriving lighter or darker ones. Comparisons are exact.
namespace Components {

// Alpha exactly 0.
bool isClear(const platform::Color& color);
// Red, green and blue exactly 1, whatever the alpha.
bool isWhite(const platform::Color& color);
// Red, green and blue exactly 0, whatever the alpha.
bool isBlack(const platform::Color& color);
// Red, green and blue each moved by delta and kept within 0...1; alpha unchanged.
platform::Color colorByAdjustingComponentsBy(const platform::Color& color, double delta);

double red(const platform::Color& color);
double green(const platform::Color& color);
double blue(const platform::Color& color);
// Hue, saturation and brightness as fractions 0...1; a grey has hue and saturation 0.
double hue(const platform::Color& color);
double saturation(const platform::Color& color);
double brightness(const platform::Color& color);
double alpha(const platform::Color& color);

} // namespace Components
