#include "App/Web/ScreenFeed.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Keychain/QVKeychainService.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Container/Container.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Screen.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/Storage/Keychain.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/Storage/ObjectCache.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "bench/TemporaryHome.h"
#include "bench/ThreadWakeUps.h"
#include "tests/EndToEnd/DeviceMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
constexpr double kRealFeedDragStep = 8;
constexpr int kRealFeedDragMovesEachWay = 60;

double realFeedCPUSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return double(time.tv_sec) + double(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The world, the member signed in on the home feed; torn down as a fresh install would be, so
// the next benchmark starts signed out.
class RealFeed {
public:
    RealFeed() {
        // As a fresh install: a benchmark run before may have left a member signed in.
        if (auto error = platform::Keychain::defaultKeychain()->removeAll()) {
            problem_ = "the keychain could not be emptied: " + error->localizedDescription();
            return;
        }
        platform::ObjectCache::shared()->removeAllObjects();
        platform::Application::shared()->reset();
        world_ = endtoend::LoopbackWorld::start(qvbench::temporaryHome() / "real-feed", &problem_);
        if (!world_) return;
        const auto credentials = world_->sampleMember();
        const auto titles = world_->firstPageNewsTitles(credentials);
        if (titles.empty()) {
            problem_ = "the server's feed has no news";
            return;
        }
        endtoend::DeviceMember member;
        problem_ = member.signIn(credentials.email, credentials.password);
        if (problem_.empty()) problem_ = member.closeThePushPrompt();
        if (problem_.empty()) problem_ = member.waitToSeeAnyOf(titles);
        platform::RunLoop::main().runUntil(
            [] { return !platform::RunLoop::main().hasQueuedBlocks(); }, 30);
    }
    ~RealFeed() {
        if (auto container = QVApplicationContainer::container()) {
            auto services = container->assembly<QVServicesAssembly>();
            if (services->keychainService()->removeObjectForKey(
                    QVSessionStorageImplementation::kSessionKey))
                std::cerr << "the session stays in the keychain\n";
        }
        platform::RunLoop::main().runPending();
        platform::Application::shared()->reset();
        world_.reset();
        QVApplicationContainer::reset();
        platform::StoryboardRegistry::shared().removeAll();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        QVReachability::stopMonitoring();
    }
    RealFeed(const RealFeed&) = delete;
    RealFeed& operator=(const RealFeed&) = delete;

    // Empty once the feed shows.
    const std::string& problem() const { return problem_; }

private:
    std::unique_ptr<endtoend::LoopbackWorld> world_;
    std::string problem_;
};

// Pictures still on their way change the screen when they land: the feed is taken once a second
// has passed without a frame, as the still-screen test takes it, so that each run finds the same
// screen.
void waitUntilThePicturesHaveLanded() {
    auto drawn = platform::ScreenRenderer::screensDrawn();
    auto lastFrame = std::chrono::steady_clock::now();
    platform::RunLoop::main().runUntil(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            if (platform::ScreenRenderer::screensDrawn() != drawn) {
                drawn = platform::ScreenRenderer::screensDrawn();
                lastFrame = now;
            }
            return now - lastFrame > std::chrono::seconds(1);
        },
        30);
}

// The loop runs as the application runs it, until stopped: a watcher thread settles, counts every
// thread's wake-ups (its own left out) over the still second, and only then stops the loop.
void BM_RealFeedLeftStill(benchmark::State& state) {
    RealFeed feed;
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    auto& loop = platform::RunLoop::main();
    waitUntilThePicturesHaveLanded();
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
            const double cpuBefore = realFeedCPUSeconds();
            const auto before = ThreadWakeUps::now();
            std::this_thread::sleep_for(kRealFeedStill);
            wakeUps += ThreadWakeUps::now().since(before, self,
                                                  endtoend::LoopbackWorld::kServerThreadName);
            cpu += realFeedCPUSeconds() - cpuBefore;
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
    RealFeed feed;
    if (!feed.problem().empty()) {
        state.SkipWithError(feed.problem().c_str());
        return;
    }
    waitUntilThePicturesHaveLanded();
    const auto screen = platform::Screen::mainScreen()->bounds();
    ScreenFeed frames(FrameMessage::Screen{screen.width(), screen.height()});
    // The front end's own frames wait for a clock that does not move: the frames drawn are the
    // benchmark's alone.
    const auto clock = std::make_shared<platform::ManualClock>(platform::Clock::current()->now());
    platform::Clock::setCurrent(clock);
    frames.refresh();
    auto shown = frames.frameAfter(0, nullptr, 0);
    platform::TouchSynthesizer finger;
    platform::Point point{187, 560};
    if (!finger.touchDown(point)) {
        platform::Clock::setCurrent(nullptr);
        state.SkipWithError("the feed did not take the finger");
        return;
    }
    int move = 0;
    size_t bytes = 0;
    int64_t changed = 0;
    for (auto _ : state) {
        const bool up = (move++ / kRealFeedDragMovesEachWay) % 2 == 0;
        point.y += up ? -kRealFeedDragStep : kRealFeedDragStep;
        finger.touchMove(point);
        platform::RunLoop::main().runPending();
        frames.refresh();
        auto next = frames.frameAfter(shown ? shown->version : 0, shown ? &*shown : nullptr, 0);
        if (next) {
            ++changed;
            bytes += next->message.size();
            shown = std::move(next);
        }
    }
    finger.touchUp();
    clock->advance(5);
    platform::Clock::setCurrent(nullptr);
    state.counters["bytes_per_frame"] = double(bytes) / double(state.iterations());
    // Near 1 while the finger moves the list.
    state.counters["changed_share"] = double(changed) / double(state.iterations());
}
// One drag up and back: a count of frames left to the library would drag a different stretch of
// the feed, with more or fewer rows and pictures met for the first time, from run to run.
BENCHMARK(BM_RealFeedDragFrame)
    ->Iterations(2 * kRealFeedDragMovesEachWay)
    ->Unit(benchmark::kMillisecond);

} // namespace
