#pragma once

#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/UI/Rect.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace drawtest {

using RGBA = std::array<uint8_t, 4>;

inline constexpr RGBA kRed{255, 0, 0, 255};
inline constexpr RGBA kWhite{255, 255, 255, 255};
inline constexpr RGBA kClear{0, 0, 0, 0};

// Equal within `tolerance` per component (rounding of blends).
inline bool near(const RGBA& a, const RGBA& b, int tolerance = 2) {
    for (size_t i = 0; i < 4; ++i) {
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    }
    return true;
}

// The pixel at a point given in points of a picture drawn at `scale`: the pixel whose top-left
// corner is the point.
inline RGBA at(const platform::PixelBuffer& pixels, double x, double y, double scale = 2) {
    return pixels.rgbaAt(int(x * scale), int(y * scale));
}

struct Box {
    int minX, minY, maxX, maxY; // inclusive pixel bounds
};

// The smallest box around the pixels that differ from `background`.
inline std::optional<Box> inkBox(const platform::PixelBuffer& pixels, RGBA background = kClear) {
    std::optional<Box> box;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (near(pixels.rgbaAt(x, y), background, 8)) continue;
            if (!box) box = Box{x, y, x, y};
            box->minX = std::min(box->minX, x);
            box->minY = std::min(box->minY, y);
            box->maxX = std::max(box->maxX, x);
            box->maxY = std::max(box->maxY, y);
        }
    }
    return box;
}

// Pixels inside `region` (in points) that differ between two pictures of the same size.
inline int differingPixels(const platform::PixelBuffer& a, const platform::PixelBuffer& b,
                           const platform::Rect& region, double scale = 2) {
    int count = 0;
    const int right = std::min({a.width(), b.width(), int(region.maxX() * scale)});
    const int bottom = std::min({a.height(), b.height(), int(region.maxY() * scale)});
    for (int y = std::max(0, int(region.minY() * scale)); y < bottom; ++y)
        for (int x = std::max(0, int(region.minX() * scale)); x < right; ++x)
            count += a.rgbaAt(x, y) != b.rgbaAt(x, y);
    return count;
}

} // namespace drawtest
