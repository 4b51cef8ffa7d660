#include "Platform/Drawing/BoxBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using platform::BoxBlur;

namespace {

// The blur as defined: for each channel, three passes each way of the rounded average of the
// 2r + 1 bytes around each one, reading the edge byte (or nothing) past the edge.
std::vector<unsigned char> blurredByDefinition(std::vector<unsigned char> pixels, int width,
                                               int height, int stride, int channels, double sigma,
                                               BoxBlur::Edge edge) {
    const int radius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    const int window = 2 * radius + 1;
    const auto pass = [&](int channel, int count, int length, int lineStep, int step) {
        for (int n = 0; n < count; ++n) {
            unsigned char* start = pixels.data() + channel + n * lineStep;
            std::vector<int> in(static_cast<size_t>(length));
            for (int i = 0; i < length; ++i)
                in[size_t(i)] = start[i * step];
            for (int i = 0; i < length; ++i) {
                int sum = 0;
                for (int k = i - radius; k <= i + radius; ++k) {
                    if (k >= 0 && k < length)
                        sum += in[size_t(k)];
                    else if (edge == BoxBlur::Edge::Extend)
                        sum += in[size_t(std::clamp(k, 0, length - 1))];
                }
                start[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
            }
        }
    };
    for (int channel = 0; channel < channels; ++channel) {
        for (int round = 0; round < 3; ++round) {
            pass(channel, height, width, stride, channels);
            pass(channel, width, height, channels, stride);
        }
    }
    return pixels;
}

} // namespace

// Sharp edges, noise and flat areas, in one and four channels, rows with bytes past their end,
// blurs wider than the picture: each byte is the one the definition gives, and the bytes past
// a row's end are left alone.
TEST(BoxBlur, EveryByteIsTheDefinedAverage) {
    struct Case {
        int width, height, channels;
        double sigma;
    };
    const Case cases[] = {
        {37, 23, 4, 3}, {64, 40, 4, 20}, {12, 9, 1, 2}, {50, 31, 1, 6},
        {5, 70, 4, 9},  {3, 2, 4, 40},   {1, 1, 1, 5},  {90, 3, 4, 0.6},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Every window up to past the widest one summed in 16 bits, on saturated noise.
    for (int radius = 1; radius <= 34; ++radius)
        all.push_back({9, 4, 4, std::sqrt(double(radius) * (radius + 1))});
    std::mt19937 random(7);
    for (const auto& c : all) {
        for (const auto edge : {BoxBlur::Edge::Extend, BoxBlur::Edge::Transparent}) {
            const int stride = c.width * c.channels + 5;
            std::vector<unsigned char> pixels(size_t(stride) * c.height);
            for (size_t i = 0; i < pixels.size(); ++i) {
                const size_t x = i % size_t(stride);
                pixels[i] =
                    x < size_t(c.width) * c.channels / 2 ? random() % 256 : (x % 7 == 0 ? 255 : 30);
            }
            const auto expected =
                blurredByDefinition(pixels, c.width, c.height, stride, c.channels, c.sigma, edge);
            BoxBlur::blurPixels(pixels.data(), c.width, c.height, stride, c.channels, c.sigma,
                                edge);
            EXPECT_EQ(pixels, expected) << c.width << "x" << c.height << "x" << c.channels
                                        << " sigma " << c.sigma << " edge " << int(edge);
        }
    }
}

// A wide blur taken at half the size stays within a few levels of the full one inside, and not
// far off at the edges, where the full blur weighs the single edge row over and over; it leaves
// flat colour exactly as it was and the bytes past a row's end alone. A narrow one, or one over
// pixels narrower than two deviations, is the full blur itself.
TEST(BoxBlur, AWideBlurAtHalfSizeStaysCloseToTheFullOne) {
    struct Case {
        int width, height;
        double sigma;
    };
    const Case cases[] = {
        {375, 64, 10}, {161, 97, 20}, {750, 98, 20}, {33, 91, 14}, {41, 40, 20},
        {7, 5, 12},    {3, 90, 10},   {64, 33, 9.9}, {1, 40, 20},  {40, 1, 20},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " sigma " << c.sigma);
        const int stride = c.width * 4 + 12;
        // Bands of noise, sharp stripes and flat colour, as a feed under a bar shows.
        std::vector<unsigned char> pixels(size_t(stride) * c.height, 0x5a);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width * 4; ++x) {
                unsigned char& byte = pixels[size_t(y) * stride + x];
                if (y < c.height / 3)
                    byte = static_cast<unsigned char>(random() % 256);
                else if (y < 2 * c.height / 3)
                    byte = (x / 4) % 9 < 3 ? 255 : 0;
                else
                    byte = static_cast<unsigned char>(40 + x % 4 * 50);
            }
        }
        auto full = pixels;
        BoxBlur::blurPixels(full.data(), c.width, c.height, stride, 4, c.sigma,
                            BoxBlur::Edge::Extend);
        auto half = pixels;
        BoxBlur::blurPixelsAtHalfSize(half.data(), c.width, c.height, stride, c.sigma);
        if (c.sigma < BoxBlur::kHalfSizeDeviation || c.width < 2 * c.sigma ||
            c.height < 2 * c.sigma) {
            EXPECT_EQ(half, full);
            continue;
        }
        // Inside: a deviation or more from every edge.
        const int margin = int(std::ceil(c.sigma));
        int worstInside = 0;
        int worst = 0;
        long total = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < stride; ++x) {
                const size_t i = size_t(y) * stride + x;
                if (x >= c.width * 4) {
                    ASSERT_EQ(half[i], pixels[i]) << "past the row's end at " << x << "," << y;
                    continue;
                }
                const int difference = std::abs(int(half[i]) - int(full[i]));
                worst = std::max(worst, difference);
                total += difference;
                if (y >= margin && y < c.height - margin && x / 4 >= margin &&
                    x / 4 < c.width - margin)
                    worstInside = std::max(worstInside, difference);
            }
        }
        EXPECT_LE(worstInside, 3);
        EXPECT_LE(worst, 12);
        EXPECT_LE(double(total) / (c.width * 4.0 * c.height), 1.5);

        std::vector<unsigned char> flat(size_t(stride) * c.height);
        for (size_t i = 0; i < flat.size(); ++i)
            flat[i] = static_cast<unsigned char>(30 + i % 4 * 60);
        const auto before = flat;
        BoxBlur::blurPixelsAtHalfSize(flat.data(), c.width, c.height, stride, c.sigma);
        EXPECT_EQ(flat, before);
    }
}
