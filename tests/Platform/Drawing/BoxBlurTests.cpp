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
