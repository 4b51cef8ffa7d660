#pragma once

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace qvtest {

// How far two colours stand apart in brightness, alpha ignored: 1 for the same, 21 for black on
// white; text needs about 3 to be read at a glance.
inline double contrastRatio(const platform::Color& a, const platform::Color& b) {
    const auto luminance = [](const platform::Color& c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// A colour that reads as tinted, as a button's title does, rather than as black, white or grey.
inline bool isTinted(const platform::Color& color) {
    const double brightest = std::max({color.red, color.green, color.blue});
    const double dimmest = std::min({color.red, color.green, color.blue});
    return brightest >= 0.5 && (brightest - dimmest) / brightest >= 0.5;
}

// The first opaque background of the view or of a view around it; black, the screen's, when none.
inline platform::Color groundBehind(std::shared_ptr<const platform::View> view) {
    for (; view; view = view->superview()) {
        if (auto color = view->backgroundColor(); color && color->alpha >= 1) return *color;
    }
    return platform::Color::blackColor();
}

} // namespace qvtest
