#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// A rectangle of whole device pixels, columns [minX, maxX) and rows [minY, maxY).
struct PixelRect {
    // Far beyond any picture, yet within what Cairo's fixed-point coordinates hold.
    static constexpr int kFar = 1 << 21;

    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    static constexpr PixelRect everything() { return {-kFar, -kFar, kFar, kFar}; }

    // The pixels a fill of the device-space rectangle covers whole. Cairo rounds coordinates to
    // a 256th of a pixel; an edge a hair short of a pixel's side still covers it, while anything
    // that might fall short is left out. None for a rectangle that is not finite.
    static PixelRect inside(double x1, double y1, double x2, double y2) {
        constexpr double kHair = 1e-6;
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
            return {};
        const auto whole = [](double value) {
            return int(std::clamp(value, double(-kFar), double(kFar)));
        };
        return {whole(std::ceil(std::min(x1, x2) - kHair)),
                whole(std::ceil(std::min(y1, y2) - kHair)),
                whole(std::floor(std::max(x1, x2) + kHair)),
                whole(std::floor(std::max(y1, y2) + kHair))};
    }

    bool isEmpty() const { return maxX <= minX || maxY <= minY; }

    PixelRect intersection(const PixelRect& other) const {
        return {std::max(minX, other.minX), std::max(minY, other.minY), std::min(maxX, other.maxX),
                std::min(maxY, other.maxY)};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace platform
