/*
 * Registers drawn landscapes with a PhotoLibrary as the assets of one new album. Seeding creates
 * the album first and then adds one asset for each entry of a constant scene table. An asset
 * carries its size and date from the start, while its pixels come from a closure holding its own
 * copy of the scene.
 */
#include "Platform/Device/SamplePhotoLibrary.h"

#include "Platform/Device/PhotoAsset.h"
#include "Platform/Device/PhotoLibrary.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

namespace {

using Rgb = std::array<double, 3>;

// Colour channels run from 0 to 1 and become bytes only at the end of draw.
struct Scene {
    int width;
    int height;
    Rgb skyTop;
    Rgb skyBottom;
    Rgb sun;
    Rgb ground;
    double horizon; // fraction of the height
    double waves;   // hills across the width
};

// Blends each channel linearly, from a at t = 0 to b at t = 1. Nothing clamps t, so callers have
// to keep it within that range.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

Image draw(const Scene& scene) {
    const double pi = std::acos(-1.0);
    std::vector<uint8_t> rgba(static_cast<size_t>(scene.width) * scene.height * 4);
    const double sunX = scene.width * 0.7;
    const double sunY = scene.height * scene.horizon * 0.45;
    const double sunRadius = std::min(scene.width, scene.height) * 0.09;
    for (int y = 0; y < scene.height; ++y) {
        for (int x = 0; x < scene.width; ++x) {
            const double u = static_cast<double>(x) / scene.width;
            // The ground line swings by 5% of the height around the horizon, with one half-wave of
            // the sine for each unit of waves. For 720 rows and a horizon of 0.6 it stays between
            // rows 396 and 468.
            const double hill =
                scene.height * (scene.horizon + 0.05 * std::sin(u * scene.waves * pi));
            Rgb colour;
            if (y >= hill) {
                // The added 1 keeps the divisor above zero, and the ground never gets darker than
                // half its colour.
                colour = mix(scene.ground, {0, 0, 0}, 0.5 * (y - hill) / (scene.height - hill + 1));
            } else {
                colour = mix(scene.skyTop, scene.skyBottom, y / hill);
                if (std::hypot(x - sunX, y - sunY) < sunRadius) colour = scene.sun;
            }
            // Rows are stored from the top without gaps, four bytes to a pixel.
            auto* pixel = &rgba[(static_cast<size_t>(y) * scene.width + x) * 4];
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<uint8_t>(std::lround(colour[c] * 255));
            pixel[3] = 255;
        }
    }
    return *Image::withPixels(scene.width, scene.height, std::move(rgba));
}

} // namespace

void SamplePhotoLibrary::seed(PhotoLibrary& library) {
    static const std::array<Scene, kPhotoCount> scenes{{
        {960, 720, {0.2, 0.4, 0.8}, {0.7, 0.85, 1.0}, {1.0, 0.9, 0.4}, {0.2, 0.55, 0.25}, 0.6, 3},
        {720, 960, {0.1, 0.1, 0.3}, {0.9, 0.5, 0.3}, {1.0, 0.6, 0.2}, {0.55, 0.45, 0.3}, 0.7, 2},
        {800, 800, {0.5, 0.7, 0.9}, {0.95, 0.95, 0.9}, {1.0, 1.0, 0.8}, {0.1, 0.35, 0.5}, 0.5, 5},
        {1024, 640, {0.3, 0.2, 0.5}, {0.95, 0.7, 0.6}, {1.0, 0.8, 0.5}, {0.35, 0.3, 0.25}, 0.65, 1},
    }};
    auto album = library.addAlbum(kAlbumTitle);
    // Each photo is dated an hour after the one before, so the table's order is also the order by
    // date.
    const auto start = std::chrono::seconds(1'750'000'000);
    for (int index = 0; index < kPhotoCount; ++index) {
        const Scene& scene = scenes[static_cast<size_t>(index)];
        // Four full-size photos would hold 10 MB for the life of the app: they are drawn when
        // the picker asks for them.
        library.addAsset(std::make_shared<PhotoAsset>(
                             "sample-photo-" + std::to_string(index + 1),
                             PhotoAssetMediaType::Image, QVDate(start + std::chrono::hours(index)),
                             scene.width, scene.height, [scene] { return draw(scene); }),
                         {album});
    }
}

} // namespace platform
