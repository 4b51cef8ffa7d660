#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Timer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::DispatchQueue;
using platform::RunLoop;
using platform::Timer;

TEST(MainQueue, RunsBlocksInSubmissionOrderOnTheNextTurn) {
    std::vector<int> order;
    DispatchQueue::main()->async([&] {
        order.push_back(1);
        DispatchQueue::main()->async([&] { order.push_back(3); });
    });
    DispatchQueue::main()->async([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    RunLoop::main().runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    RunLoop::main().runPending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A block that waits for a result runs the loop inside itself: what was queued before the result
// still runs first.
TEST(MainQueue, ALoopRunInsideABlockKeepsTheOrderOfTheQueue) {
    std::vector<std::string> order;
    DispatchQueue::main()->async([&] {
        DispatchQueue::main()->async([&] { order.push_back("result"); });
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return order.size() == 2; }));
        order.push_back("waiter done");
    });
    DispatchQueue::main()->async([&] { order.push_back("queued before the result"); });
    RunLoop::main().runPending();
    EXPECT_EQ(order,
              (std::vector<std::string>{"queued before the result", "result", "waiter done"}));
    EXPECT_FALSE(RunLoop::main().hasQueuedBlocks());
}

TEST(MainQueue, BlocksFromWorkerThreadsRunOnTheMainThread) {
    std::atomic<int> onMain{0};
    for (int i = 0; i < 20; ++i) {
        DispatchQueue::global()->async([&] {
            DispatchQueue::main()->async([&] { onMain += RunLoop::isMainThread() ? 1 : 0; });
        });
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return onMain == 20; }));
}

TEST(SerialQueue, RunsOneBlockAtATimeInOrder) {
    auto queue = DispatchQueue::makeSerial("test.serial");
    std::vector<int> order;
    std::atomic<bool> done{false};
    for (int i = 0; i < 100; ++i)
        queue->async([&order, i] { order.push_back(i); });
    queue->async([&] { done = true; });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return done.load(); }));
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(Timers, FireInDueOrderOnTheManualClock) {
    qvtest::ManualClockScope clock;
    std::vector<std::string> fired;
    auto repeating = Timer::scheduledTimer(1.0, true, [&](Timer&) { fired.push_back("tick"); });
    DispatchQueue::main()->after(2.5, [&] { fired.push_back("after"); });
    auto once = Timer::scheduledTimer(5.0, false, [&](Timer&) { fired.push_back("once"); });
    clock.advance(0.5);
    EXPECT_TRUE(fired.empty());
    clock.advance(2.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"tick", "tick", "after", "tick"}));
    repeating->invalidate();
    clock.advance(10);
    EXPECT_EQ(fired.back(), "once");
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_FALSE(once->isValid());
}

TEST(Timers, ABlockMayInvalidateItsOwnTimer) {
    qvtest::ManualClockScope clock;
    int count = 0;
    Timer::scheduledTimer(1.0, true, [&](Timer& timer) {
        if (++count == 3) timer.invalidate();
    });
    clock.advance(10);
    EXPECT_EQ(count, 3);
}

// A timer's block may own something that posts to the loop as it goes, as a completion dropped
// unrun reports so; cancelling the timer let the block go under the loop's own lock, which the
// post then waited for forever.
TEST(Timers, ACancelledBlockMayPostToTheLoopAsItGoes) {
    qvtest::ManualClockScope clock;
    struct PostsWhenLetGo {
        ~PostsWhenLetGo() {
            DispatchQueue::main()->async([] {});
        }
    };
    auto& loop = RunLoop::main();
    const auto schedule = [&] {
        return loop.schedule(clock.clock().now() + std::chrono::hours(1),
                             [owned = std::make_shared<PostsWhenLetGo>()] {});
    };
    loop.cancel(schedule());
    schedule();
    loop.cancelAllTimers();
    EXPECT_FALSE(loop.hasScheduledTimers());
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
}

TEST(Timers, ARepeatingTimerSkipsTheFiresItMissedWhileTheLoopWasBusy) {
    qvtest::ManualClockScope clock;
    int count = 0;
    auto timer = Timer::scheduledTimer(1.0, true, [&](Timer&) { ++count; });
    // 5.5 s pass without the loop turning, as behind a long block.
    clock.clock().setNow(clock.clock().now() + std::chrono::milliseconds(5500));
    clock.advance(0);
    EXPECT_EQ(count, 1);
    clock.advance(0.4);
    EXPECT_EQ(count, 1);
    clock.advance(0.1);
    EXPECT_EQ(count, 2) << "the cadence continues at 6 s";
    timer->invalidate();
}

// A worker queue's delay, a presence heartbeat's for one, lets the main thread sleep through it: on
// the real clock it fires on a timer thread, and the manual clock still fires it in due order.
TEST(Timers, AWorkerQueueDelayNeverWakesTheMainThread) {
    auto queue = DispatchQueue::makeSerial("test.delay");
    std::atomic<bool> ran{false};
    std::atomic<bool> onMain{false};
    const auto fired = RunLoop::main().timersFired();
    queue->after(0.01, [&] {
        onMain = RunLoop::isMainThread();
        ran = true;
    });
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return ran.load(); }));
    EXPECT_FALSE(onMain.load());
    EXPECT_EQ(RunLoop::main().timersFired(), fired);

    qvtest::ManualClockScope clock;
    std::atomic<int> done{0};
    queue->after(2, [&] { ++done; });
    clock.advance(1.5);
    EXPECT_TRUE(RunLoop::main().hasScheduledTimers());
    clock.advance(1);
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return done == 1; }));
    EXPECT_FALSE(RunLoop::main().hasScheduledTimers());
}

// The application's loop sleeps until its first timer is due: a sooner timer scheduled from
// another thread meanwhile must wake it, or the loop sleeps through it.
TEST(Timers, ASleepingLoopWakesForASoonerTimerFromAnotherThread) {
    auto& loop = RunLoop::main();
    auto far = loop.schedule(platform::Clock::current()->now() + std::chrono::seconds(60), [] {});
    std::mutex mutex;
    std::condition_variable changed;
    bool fired = false;
    bool gaveUp = false;
    std::thread other([&] {
        loop.schedule(platform::Clock::current()->now() + std::chrono::milliseconds(10), [&] {
            std::lock_guard lock(mutex);
            fired = true;
            changed.notify_all();
            loop.stop();
        });
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return fired; })) {
            gaveUp = true;
            loop.stop();
        }
    });
    loop.run();
    other.join();
    loop.cancel(far);
    EXPECT_FALSE(gaveUp) << "awaited the 10 ms timer within 10 s; the loop slept through it";
}

// The application gives freed memory back in the pause after a burst of work. Told of a pause
// while frames still come, it would pay that cost every frame; told again and again, a still
// screen would keep waking.
TEST(SettledObserver, HearsOfThePauseAfterABurstOnceAndOnlyWhenWorkHasStopped) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSettle = std::chrono::milliseconds(100);
    constexpr int kFrames = 12;
    auto& loop = RunLoop::main();
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Clock::time_point> frames;
    std::vector<Clock::time_point> settled;
    // How long before each notice the latest frame had run.
    std::vector<Clock::duration> pauses;
    loop.setSettledObserver(
        [&] {
            std::lock_guard lock(mutex);
            settled.push_back(Clock::now());
            if (!frames.empty()) pauses.push_back(settled.back() - frames.back());
            changed.notify_all();
        },
        std::chrono::duration<double>(kSettle).count());
    // Frames a sixtieth of a second apart, as a fling draws them.
    std::function<void()> frame = [&] {
        std::lock_guard lock(mutex);
        frames.push_back(Clock::now());
        if (frames.size() < kFrames)
            loop.schedule(platform::Clock::current()->now() + std::chrono::milliseconds(16), frame);
        changed.notify_all();
    };
    loop.enqueue(frame);
    std::string gaveUp;
    std::thread watcher([&] {
        std::unique_lock lock(mutex);
        const auto afterBurst = [&] {
            return frames.size() == kFrames && !settled.empty() && settled.back() > frames.back();
        };
        if (!changed.wait_for(lock, std::chrono::seconds(30), afterBurst))
            gaveUp = "awaited a notice after the last of " + std::to_string(kFrames) +
                     " frames within 30 s; saw " + std::to_string(frames.size()) + " frames and " +
                     std::to_string(settled.size()) + " notices";
        // A still loop wakes no more: a second notice would come a settle time later.
        const auto notices = settled.size();
        changed.wait_for(lock, 5 * kSettle, [&] { return settled.size() > notices; });
        loop.stop();
    });
    loop.run();
    watcher.join();
    loop.setSettledObserver(nullptr, 0);
    ASSERT_EQ(gaveUp, "");
    const auto afterLastFrame =
        std::count_if(settled.begin(), settled.end(), [&](auto at) { return at > frames.back(); });
    EXPECT_EQ(afterLastFrame, 1);
    for (const auto pause : pauses)
        EXPECT_GE(pause, kSettle) << "a notice came while frames were still coming";
}
