/*
 * Draws placeholder pictures as PNG files from nothing but a kind and a name. The name's hash
 * picks the hue, and for some kinds the stripes or the disc's place, so the same name gives the
 * same picture each time without storing it. The kind selects the size and a shader, a function
 * from a position to a colour. render() calls the shader for the pixels, smooths the edges and
 * passes the bytes to PngEncoder.
 */
#include "Server/Media/PictureGenerator.h"

#include "Server/Media/PngEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace server {

namespace {

struct Color {
    double r, g, b;
};

// Mixes in one byte at a time, so the order of letters matters; the product wraps at 64 bits.
// Changing either constant would change the colours of existing pictures.
uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Converts hue, saturation and value to red, green and blue. Hue 210 with 0.5 and 0.8 gives h =
// 3.5, c = 0.4, x = 0.2 and m = 0.4, hence (0.4, 0.6, 0.8). Hues above 360 wrap round, but a
// negative one would not.
Color fromHue(double hue, double saturation, double value) {
    double h = std::fmod(hue, 360.0) / 60.0;
    double c = value * saturation;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double m = value - c;
    Color base = h < 1   ? Color{c, x, 0}
                 : h < 2 ? Color{x, c, 0}
                 : h < 3 ? Color{0, c, x}
                 : h < 4 ? Color{0, x, c}
                 : h < 5 ? Color{x, 0, c}
                         : Color{c, 0, x};
    return {base.r + m, base.g + m, base.b + m};
}

Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

using Shader = std::function<Color(double x, double y)>;

// Colours this close look alike: a pixel whose corners all agree is one colour.
constexpr double kAlike = 0.02;
// Samples a side in a pixel a motif's edge crosses: its colour is their mean.
constexpr int kSamples = 4;

// Compares the sum of the three differences: 0.01 in each channel makes 0.03, which is already too
// far apart.
bool alike(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < kAlike;
}

// Smooth edges at the size drawn: a pixel an edge crosses takes the mean of samples spread over
// it; one whose corners agree needs only its centre.
std::string render(uint32_t width, uint32_t height, const Shader& shader) {
    // Shaders work in fractions of the picture, with x from 0 at the left to 1 at the right and y
    // from 0 at the top to 1 at the bottom.
    const auto at = [&](double column, double row) { return shader(column / width, row / height); };
    // Neighbouring pixels share corners, so each corner is shaded once here. There is one more a
    // side than pixels: 240 by 240 pixels have 241 by 241 corners.
    std::vector<Color> corners(size_t(width + 1) * (height + 1));
    for (uint32_t row = 0; row <= height; ++row)
        for (uint32_t column = 0; column <= width; ++column)
            corners[size_t(row) * (width + 1) + column] = at(column, row);
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    size_t next = 0;
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            const Color* top = &corners[size_t(row) * (width + 1) + column];
            // The same corner one row down; a row holds width + 1 entries.
            const Color* bottom = top + width + 1;
            Color color = at(column + 0.5, row + 0.5);
            if (!alike(color, top[0]) || !alike(color, top[1]) || !alike(color, bottom[0]) ||
                !alike(color, bottom[1])) {
                color = {0, 0, 0};
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // The samples sit in the middle of a 4 by 4 grid's cells, at 0.125, 0.375,
                        // 0.625 and 0.875 of the pixel each way.
                        const Color sample =
                            at(column + (sx + 0.5) / kSamples, row + (sy + 0.5) / kSamples);
                        color = {color.r + sample.r, color.g + sample.g, color.b + sample.b};
                    }
                const double count = kSamples * kSamples;
                color = {color.r / count, color.g / count, color.b / count};
            }
            for (double channel : {color.r, color.g, color.b})
                rgb[next++] =
                    static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
        }
    }
    return PngEncoder::encode(width, height, rgb);
}

} // namespace

// The colours come from one hue: with 200, light has 200, deep 225 and accent 380, which wraps to
// 20. An unknown kind gives nothing.
std::optional<std::string> PictureGenerator::png(std::string_view kind, std::string_view name) {
    uint64_t hash = fnv1a(name);
    double hue = double(hash % 360);
    Color light = fromHue(hue, 0.35, 0.95);
    Color deep = fromHue(hue + 25, 0.65, 0.55);
    Color accent = fromHue(hue + 180, 0.5, 0.85);

    if (kind == "avatar") {
        return render(240, 240, [=](double x, double y) {
            bool head = std::hypot(x - 0.5, y - 0.4) < 0.19;
            // An ellipse centred on the bottom edge, so just its upper half shows, up to y = 0.66.
            // The head ends at 0.59, which leaves a gap between them.
            bool shoulders = std::pow((x - 0.5) / 0.36, 2) + std::pow((y - 1.0) / 0.34, 2) < 1;
            return head || shoulders ? deep : light;
        });
    }
    if (kind == "logo") {
        return render(160, 160, [=](double x, double y) {
            // The disc lies wholly inside the diamond, so it must be tested first or it would
            // never show.
            if (std::hypot(x - 0.5, y - 0.5) < 0.12) return accent;
            if (std::fabs(x - 0.5) + std::fabs(y - 0.5) < 0.36) return deep;
            return Color{0.97, 0.97, 0.96};
        });
    }
    if (kind == "poster") {
        // The logo's motif on a ground of its colours, in the proportions of an event's header.
        return render(750, 640, [=](double x, double y) {
            // Scales x to the units of y, or the disc would be stretched sideways on a picture
            // wider than high.
            const double across = (x - 0.5) * 750 / 640;
            if (std::hypot(across, y - 0.5) < 0.11) return accent;
            if (std::fabs(across) + std::fabs(y - 0.5) < 0.32) return deep;
            return mix(light, fromHue(hue, 0.2, 0.8), y);
        });
    }
    if (kind == "cover" || kind == "thumb") {
        uint32_t width = kind == "cover" ? 750 : 160;
        uint32_t height = kind == "cover" ? 422 : 160;
        // Between 6 and 10. As x + y runs from 0 to 2, a value of 6 gives 12 diagonal stripes from
        // corner to corner, each filling 18% of its period.
        double stripes = 6 + double(hash % 5);
        return render(width, height, [=](double x, double y) {
            Color base = mix(light, deep, y);
            bool stripe = std::fmod((x + y) * stripes, 1.0) < 0.18;
            return stripe ? mix(base, accent, 0.35) : base;
        });
    }
    if (kind == "banner") {
        // The disc's centre lies between 0.2 and 0.79 of the width, depending on the name.
        double cx = 0.2 + double(hash % 60) / 100.0;
        return render(750, 560, [=](double x, double y) {
            Color base = mix(deep, light, x);
            double distance = std::hypot((x - cx) * 750 / 560, y - 0.5);
            return distance < 0.35 ? mix(base, accent, 0.5) : base;
        });
    }
    return std::nullopt;
}

} // namespace server
