#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "bench/FeedDrag.h"
#include "bench/RealClient.h"

#include <benchmark/benchmark.h>

// The drawing alone of the real feed dragged by a finger, 8 points a display frame up the page and
// back, as the browser front end's drag draws it: the cells that move, their pictures, text and
// shadows, under the bars. Comparing and encoding the frames are left out.

namespace {

void BM_RealFeedDrawDraggedFrame(benchmark::State& state) {
    qvbench::RealClient feed(qvbench::RealClient::Start::OnTheFeed);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    qvbench::RealClient::waitUntilThePicturesHaveLanded();
    qvbench::FeedDrag drag;
    platform::PixelBuffer pixels(0, 0);
    platform::ScreenRenderer::renderScreen(pixels);
    if (!drag.press()) {
        state.SkipWithError("the feed did not take the finger");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        drag.move();
        state.ResumeTiming();
        platform::ScreenRenderer::renderScreen(pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_RealFeedDrawDraggedFrame)
    ->Iterations(qvbench::FeedDrag::kMoves)
    ->Unit(benchmark::kMillisecond);

} // namespace
