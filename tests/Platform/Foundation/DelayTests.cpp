/*
 * Checks how delays and timeouts given in seconds as a double behave at the extremes: NaN,
 * negative, huge and infinite. The first test covers the conversion itself, and the others follow
 * the same values through delayed blocks, repeating timers and blocking waits. Delays and timers
 * run on a manual clock, so long spans pass at once, while the waits use real threads.
 */
#include "Platform/Foundation/Delay.h"
#include "Platform/Foundation/DispatchGroup.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Semaphore.h"
#include "Platform/Foundation/Timer.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>

using platform::delayFromSeconds;
using platform::DispatchQueue;
using platform::kLongestDelaySeconds;
using platform::Timer;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// Meant for finite values within the nanosecond range; converting NaN or infinity to an integer
// count would be undefined.
std::chrono::nanoseconds seconds(double value) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(value));
}

} // namespace

TEST(Delay, OutOfRangeSecondsAreClampedAndInfinityIsNever) {
    struct Case {
        double seconds;
        std::optional<std::chrono::nanoseconds> delay;
    };
    // NaN and anything below zero become no delay, 1e10 and 1e300 are cut to the longest delay,
    // and only positive infinity gives nullopt, meaning never.
    for (const auto& c : std::vector<Case>{{1.5, seconds(1.5)},
                                           {0, seconds(0)},
                                           {-3, seconds(0)},
                                           {-kInfinity, seconds(0)},
                                           {kNaN, seconds(0)},
                                           {1e10, seconds(kLongestDelaySeconds)},
                                           {1e300, seconds(kLongestDelaySeconds)},
                                           {kInfinity, std::nullopt}})
        EXPECT_EQ(delayFromSeconds(c.seconds), c.delay) << c.seconds;
}

TEST(Delay, DelayedBlocksOfExtremeDelaysRunWhenTheirTimeComes) {
    struct Case {
        double delay;
        bool afterAnHour;
        bool afterACentury;
    };
    for (const auto& c : std::vector<Case>{{kNaN, true, true},
                                           {-1, true, true},
                                           {1e10, false, true},
                                           {kInfinity, false, false}}) {
        // A new clock for each case keeps time advanced by one case from counting towards the
        // next.
        qvtest::ManualClockScope clock;
        bool ran = false;
        DispatchQueue::main()->after(c.delay, [&] { ran = true; });
        clock.advance(3600);
        EXPECT_EQ(ran, c.afterAnHour) << c.delay;
        // The delay of 1e10 seconds was cut to this length, so its block is due by now; the
        // infinite one still has not run.
        clock.advance(kLongestDelaySeconds);
        EXPECT_EQ(ran, c.afterACentury) << c.delay;
    }
}

TEST(Delay, TimersOfExtremeIntervalsNeitherOverflowNorSpin) {
    qvtest::ManualClockScope clock;
    int forever = 0, huge = 0, notANumber = 0;
    auto never = Timer::scheduledTimer(kInfinity, true, [&](Timer&) { ++forever; });
    auto rare = Timer::scheduledTimer(1e10, true, [&](Timer&) { ++huge; });
    // A NaN interval repeats as fast as a timer may: every 0.1 ms.
    auto fast = Timer::scheduledTimer(kNaN, true, [&](Timer&) { ++notANumber; });
    clock.advance(0.001);
    // Within 1 ms, steps of 0.1 ms give ten firings, and one more comes at time zero.
    EXPECT_EQ(notANumber, 11);
    // Must stop before the long advance, or the clock would have to step through a firing for each
    // 0.1 ms of it.
    fast->invalidate();
    clock.advance(kLongestDelaySeconds);
    // Total time is just over one longest delay, enough for one firing of the clamped interval but
    // not for a second.
    EXPECT_EQ(huge, 1);
    EXPECT_EQ(forever, 0);
    EXPECT_TRUE(never->isValid());
    never->invalidate();
    rare->invalidate();
}

TEST(Delay, AnInfiniteTimeoutWaitsUntilSignalled) {
    // Shared ownership keeps both objects alive for the block, which may still be inside signal()
    // when the waiting test thread moves on.
    auto semaphore = std::make_shared<platform::Semaphore>();
    auto group = std::make_shared<platform::DispatchGroup>();
    group->enter();
    std::atomic<bool> released{false};
    DispatchQueue::global()->async([semaphore, group, &released] {
        // Set before leaving the group and signalling, so the flag is already true when either
        // wait returns.
        released = true;
        group->leave();
        semaphore->signal();
    });
    EXPECT_TRUE(semaphore->wait(kInfinity));
    EXPECT_TRUE(group->wait(kInfinity));
    EXPECT_TRUE(released);
    // The condition already holds, so even an infinite timeout returns.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return released.load(); }, kInfinity));
}

TEST(Delay, ANaNOrNegativeTimeoutDoesNotWait) {
    platform::Semaphore semaphore;
    platform::DispatchGroup group;
    // An entered group cannot complete, so a false result from its wait comes from the timeout
    // alone.
    group.enter();
    for (double timeout : {kNaN, -1.0, -kInfinity}) {
        EXPECT_FALSE(semaphore.wait(timeout)) << timeout;
        EXPECT_FALSE(group.wait(timeout)) << timeout;
        // The condition is never met, so the run loop can only return by giving up.
        EXPECT_FALSE(platform::RunLoop::main().runUntil([] { return false; }, timeout));
    }
    // Balances the enter above before the group is destroyed.
    group.leave();
}
