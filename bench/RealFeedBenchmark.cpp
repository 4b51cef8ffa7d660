#include "App/Web/ScreenFeed.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/RunLoop.h"
#include "bench/FeedDrag.h"
#include "bench/RealClient.h"
#include "bench/ThreadWakeUps.h"
#include "tests/EndToEnd/LoopbackWorld.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

// The home feed of the sample server as a member leaves it: the client as `quovana --web` runs it
// (the sample server, the browser front end and the application in this process, on loopback),
// signed in by taps and typing, the question about notifications closed and the first page's news
// on screen. Left alone, once the pictures have landed, for a second at a time: the process's CPU,
// the timers that fired, the screens drawn and the wake-ups of every thread but the sample
// server's (all should be nothing).
// Dragged by a finger, 8 points a display frame up the page and back: the client's part of each
// frame, as the browser front end does it (the finger's move, the screen drawn and its text dump,
// compared with the last and what changed encoded).

namespace {

constexpr auto kRealFeedStill = std::chrono::seconds(1);
// What the loop finishes before it sleeps, on a loaded machine.
constexpr auto kRealFeedSettle = std::chrono::milliseconds(200);

// The loop runs as the application runs it, until stopped: a watcher thread settles, counts every
// thread's wake-ups (its own left out) over the still second, and only then stops the loop.
void BM_RealFeedLeftStill(benchmark::State& state) {
    qvbench::RealClient feed(qvbench::RealClient::Start::OnTheFeed);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    auto& loop = platform::RunLoop::main();
    qvbench::RealClient::waitUntilThePicturesHaveLanded();
    double cpu = 0;
    uint64_t timers = 0;
    uint64_t screens = 0;
    uint64_t wakeUps = 0;
    for (auto _ : state) {
        const auto timersBefore = loop.timersFired();
        const auto screensBefore = platform::ScreenRenderer::screensDrawn();
        std::thread watcher([&] {
            const int self = int(gettid());
            std::this_thread::sleep_for(kRealFeedSettle);
            const double cpuBefore = qvbench::RealClient::cpuSeconds();
            const auto before = ThreadWakeUps::now();
            std::this_thread::sleep_for(kRealFeedStill);
            wakeUps += ThreadWakeUps::now().since(before, self,
                                                  endtoend::LoopbackWorld::kServerThreadName);
            cpu += qvbench::RealClient::cpuSeconds() - cpuBefore;
            loop.stop();
        });
        loop.run();
        watcher.join();
        timers += loop.timersFired() - timersBefore;
        screens += platform::ScreenRenderer::screensDrawn() - screensBefore;
    }
    const double seconds =
        std::chrono::duration<double>(kRealFeedStill).count() * double(state.iterations());
    state.counters["cpu_ms_per_s"] = 1000 * cpu / seconds;
    state.counters["timers_per_s"] = double(timers) / seconds;
    state.counters["screens_per_s"] = double(screens) / seconds;
    state.counters["wakeups_per_s"] = double(wakeUps) / seconds;
}
BENCHMARK(BM_RealFeedLeftStill)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RealFeedDragFrame(benchmark::State& state) {
    qvbench::RealClient feed(qvbench::RealClient::Start::OnTheFeed);
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    qvbench::RealClient::waitUntilThePicturesHaveLanded();
    const auto screen = platform::Screen::mainScreen()->bounds();
    ScreenFeed frames(FrameMessage::Screen{screen.width(), screen.height()});
    qvbench::FeedDrag drag;
    frames.refresh();
    auto shown = frames.frameAfter(0, nullptr, 0);
    if (!drag.press()) {
        state.SkipWithError("the feed did not take the finger");
        return;
    }
    size_t bytes = 0;
    int64_t changed = 0;
    for (auto _ : state) {
        drag.move();
        frames.refresh();
        auto next = frames.frameAfter(shown ? shown->version : 0, shown ? &*shown : nullptr, 0);
        if (next) {
            ++changed;
            bytes += next->message.size();
            shown = std::move(next);
        }
    }
    state.counters["bytes_per_frame"] = double(bytes) / double(state.iterations());
    // Near 1 while the finger moves the list.
    state.counters["changed_share"] = double(changed) / double(state.iterations());
}
BENCHMARK(BM_RealFeedDragFrame)
    ->Iterations(qvbench::FeedDrag::kMoves)
    ->Unit(benchmark::kMillisecond);

} // namespace
