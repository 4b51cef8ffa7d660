#include "App/Web/FrameDelta.h"
#include "App/Web/FrameMessage.h"
#include "Platform/Drawing/PixelBuffer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

// The browser front end's part of a frame while a finger drags a list, on pictures made here: a
// screen of 750 by 1334 pixels whose translucent bars (the top 128 rows and the bottom 98) change
// with whatever passes under them, over a list moved 16 rows a frame, and its text dump. Its rows
// are cards of text on white with margins, between plain gaps, as the feed shows them.

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kTopBar = 128;
constexpr int kBottomBar = 98;
constexpr int kStep = 16;
// More pictures than the processor's caches hold, as the front end keeps a few screens.
constexpr int kPictures = 10;

uint32_t listPixel(int x, int row) {
    const int inCard = row % 240;
    if (inCard < 24 || x < 32 || x >= kWidth - 32) return 0xfff7f7f7u;
    // Lines of text: strokes here and there on white, a few rows of each line blank.
    if (inCard % 40 > 30) return 0xffffffffu;
    const uint32_t noise = uint32_t(x * 2654435761u ^ row * 40503u) >> 27;
    return noise < 5 ? 0xff000000u | noise * 0x00303030u : 0xffffffffu;
}

// A bar's blur of what passes under it: shades that change slowly down the bar and from frame to
// frame, with the bar's own title on top.
uint32_t barPixel(int x, int y, int offset) {
    if (y > 80 && y < 100 && x > 300 && x < 450 && (x * 7 + y) % 5 == 0) return 0xff2060c0u;
    const uint32_t shade = 0xe0u + uint32_t((y * 3 + offset) / 8 + x / 64) % 24;
    return 0xff000000u | shade << 16 | shade << 8 | shade;
}

// The list scrolled to `offset`, under its bars.
platform::PixelBuffer picture(int offset) {
    platform::PixelBuffer pixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const bool bar = y < kTopBar || y >= kHeight - kBottomBar;
        for (int x = 0; x < kWidth; ++x)
            pixels.data()[size_t(y) * kWidth + size_t(x)] =
                bar ? barPixel(x, y, offset) : listPixel(x, y + offset);
    }
    return pixels;
}

const std::vector<platform::PixelBuffer>& pictures() {
    static const auto made = [] {
        std::vector<platform::PixelBuffer> all;
        for (int k = 0; k < kPictures; ++k)
            all.push_back(picture(k * kStep));
        return all;
    }();
    return made;
}

// The screen as text, about as long as the feed's, with the list's offset in it.
std::string dump(int offset) {
    std::string text =
        "Window {0, 0, 375, 667}\n  TableView {0, 0, 375, 667} offset=" + std::to_string(offset) +
        "\n";
    for (int row = 0; row < 60; ++row)
        text += "    TableViewCell {0, " + std::to_string(row * 120) +
                ", 375, 120} bg=#ffffff\n      Label {16, 12, 343, 40} text=\"Card " +
                std::to_string(row) + ": r\u00e9sultats \\ \"quarterly\"\tbeat\"\n";
    return text;
}

// What changed from one picture to the next, with the last one's row hashes kept, as a page
// following the drag gets it; `encode` also writes the frame's message.
void dragFrames(benchmark::State& state, bool encode) {
    const auto& all = pictures();
    std::vector<std::string> dumps;
    for (int k = 0; k < kPictures; ++k)
        dumps.push_back(dump(k * kStep));
    FrameDelta::RowHashes kept;
    FrameDelta::between(nullptr, all[0], nullptr, &kept);
    size_t next = 1;
    size_t bytes = 0;
    for (auto _ : state) {
        if (next == all.size()) {
            next = 1;
            FrameDelta::between(nullptr, all[0], nullptr, &kept);
        }
        FrameDelta::RowHashes hashes;
        const auto delta = FrameDelta::between(&all[next - 1], all[next], &kept, &hashes);
        if (encode)
            bytes += FrameMessage::encode(next, {375, 667}, std::nullopt, delta, all[next]).size();
        benchmark::DoNotOptimize(delta);
        kept = std::move(hashes);
        ++next;
    }
    if (encode) state.counters["kb_per_frame"] = double(bytes) / 1024 / double(state.iterations());
}

void BM_FrameDeltaOfADraggedList(benchmark::State& state) {
    dragFrames(state, false);
}
BENCHMARK(BM_FrameDeltaOfADraggedList)->Unit(benchmark::kMicrosecond);

void BM_FrameMessageOfADraggedList(benchmark::State& state) {
    dragFrames(state, true);
}
BENCHMARK(BM_FrameMessageOfADraggedList)->Unit(benchmark::kMicrosecond);

} // namespace
