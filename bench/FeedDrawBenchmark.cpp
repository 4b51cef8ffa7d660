#include "Platform/Drawing/PixelBuffer.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "bench/RealClient.h"

#include <benchmark/benchmark.h>

#include <memory>

// The drawing alone of the real feed dragged by a finger, 8 points a display frame up the page and
// back, as the browser front end's drag draws it: the cells that move, their pictures, text and
// shadows, under the bars. Comparing and encoding the frames are left out.

namespace {

constexpr double kFeedDrawDragStep = 8;
constexpr int kFeedDrawMovesEachWay = 60;

void BM_RealFeedDrawDraggedFrame(benchmark::State& state) {
    qvbench::RealClient feed(qvbench::RealClient::Start::OnTheFeed);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    qvbench::RealClient::waitUntilThePicturesHaveLanded();
    // Timers wait for a clock that does not move: the frames drawn are the benchmark's alone.
    const auto clock = std::make_shared<platform::ManualClock>(platform::Clock::current()->now());
    platform::Clock::setCurrent(clock);
    platform::PixelBuffer pixels(0, 0);
    platform::ScreenRenderer::renderScreen(pixels);
    platform::TouchSynthesizer finger;
    platform::Point point{187, 560};
    if (!finger.touchDown(point)) {
        platform::Clock::setCurrent(nullptr);
        state.SkipWithError("the feed did not take the finger");
        return;
    }
    int move = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool up = (move++ / kFeedDrawMovesEachWay) % 2 == 0;
        point.y += up ? -kFeedDrawDragStep : kFeedDrawDragStep;
        finger.touchMove(point);
        platform::RunLoop::main().runPending();
        state.ResumeTiming();
        platform::ScreenRenderer::renderScreen(pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    finger.touchUp();
    clock->advance(5);
    platform::Clock::setCurrent(nullptr);
}
// One drag up and back, the same stretch of the feed on every run.
BENCHMARK(BM_RealFeedDrawDraggedFrame)
    ->Iterations(2 * kFeedDrawMovesEachWay)
    ->Unit(benchmark::kMillisecond);

} // namespace
