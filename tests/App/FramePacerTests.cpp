#include "App/Web/FramePacer.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Timer.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

struct FramePacerTest : testing::Test {
    qvtest::ManualClockScope clock;
    int draws = 0;
    // Frames the drawing still has to show after each draw.
    int toShow = 0;
    FramePacer pacer{[this] {
        ++draws;
        if (toShow > 0) --toShow;
        return toShow > 0;
    }};

    void work(int blocks) {
        for (int i = 0; i < blocks; ++i)
            platform::DispatchQueue::main()->async([] {});
        platform::RunLoop::main().runPending();
    }
};

} // namespace

TEST_F(FramePacerTest, DrawsOnceAfterWorkAndNothingWhileIdle) {
    clock.advance(5);
    EXPECT_EQ(draws, 0);
    work(10);
    clock.advance(0);
    EXPECT_EQ(draws, 1);
    // Its own drawing is not work: nothing waits to be drawn, however long the client idles.
    EXPECT_FALSE(platform::RunLoop::main().hasScheduledTimers());
    clock.advance(5);
    EXPECT_EQ(draws, 1);
}

TEST_F(FramePacerTest, WorkOnEveryDisplayTickIsDrawnAtTheTicksRateAndNoFaster) {
    auto ticker =
        platform::Timer::scheduledTimer(FramePacer::kFrameInterval, true, [](platform::Timer&) {});
    clock.advance(1);
    EXPECT_NEAR(draws, 60, 2);
    ticker->invalidate();
    const int drawn = draws;
    // A burst of work right after a frame waits for the next one.
    work(3);
    clock.advance(FramePacer::kFrameInterval / 2);
    EXPECT_EQ(draws, drawn);
    clock.advance(FramePacer::kFrameInterval);
    EXPECT_EQ(draws, drawn + 1);
}

TEST_F(FramePacerTest, DrawingAtOnceTakesThePlaceOfTheWaitingFrame) {
    work(1);
    platform::DispatchQueue::main()->async([this] { pacer.drawNow(); });
    platform::RunLoop::main().runPending();
    EXPECT_EQ(draws, 1);
    clock.advance(1);
    EXPECT_EQ(draws, 1);
}

TEST_F(FramePacerTest, ADrawingWithMoreToShowGetsTheNextFramesAtTheTicksRate) {
    toShow = 4;
    work(1);
    clock.advance(0);
    EXPECT_EQ(draws, 1);
    // Its next frames come a display frame apart, with no other work to ask for them.
    clock.advance(FramePacer::kFrameInterval / 2);
    EXPECT_EQ(draws, 1);
    clock.advance(FramePacer::kFrameInterval * 3);
    EXPECT_EQ(draws, 4);
    clock.advance(1);
    EXPECT_EQ(draws, 4);
    EXPECT_FALSE(platform::RunLoop::main().hasScheduledTimers());
}
