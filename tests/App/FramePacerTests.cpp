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
    // Whether each drawing shows something new.
    bool changes = true;
    FramePacer pacer{[this] {
        ++draws;
        if (toShow > 0) --toShow;
        return FramePacer::Drawn{changes, toShow > 0};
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

// An input that moves things waits a display frame after the last frame that showed something
// new; a frame that changed nothing holds it back no longer, while other work still waits for the
// next display frame whatever the last one showed.
TEST_F(FramePacerTest, OnlyAFrameThatShowedSomethingHoldsTheNextInputBack) {
    const struct {
        const char* what;
        bool lastFrameChanged;
        bool input;
        bool drawnAtOnce;
    } cases[] = {
        {"an input after a frame that showed something", true, true, false},
        {"an input after a frame that changed nothing", false, true, true},
        {"work after a frame that showed something", true, false, false},
        {"work after a frame that changed nothing", false, false, false},
    };
    for (const auto& c : cases) {
        clock.advance(1);
        changes = c.lastFrameChanged;
        work(1);
        clock.advance(0);
        const int drawn = draws;
        changes = true;
        clock.advance(FramePacer::kFrameInterval / 4);
        if (c.input) {
            platform::DispatchQueue::main()->async([this] { pacer.drawInput(); });
            platform::RunLoop::main().runPending();
        } else {
            work(1);
        }
        clock.advance(0);
        EXPECT_EQ(draws, drawn + (c.drawnAtOnce ? 1 : 0)) << c.what;
        clock.advance(FramePacer::kFrameInterval);
        EXPECT_EQ(draws, drawn + 1) << c.what;
    }
}

// Steps that change nothing (a finger still inside a pan's slop) do not space out the steps
// after them: each is drawn as soon as the one before.
TEST_F(FramePacerTest, StepsThatChangeNothingComeOneAfterAnother) {
    work(1);
    clock.advance(0);
    changes = false;
    toShow = 3;
    platform::DispatchQueue::main()->async([this] { pacer.drawInput(); });
    platform::RunLoop::main().runPending();
    clock.advance(0);
    EXPECT_EQ(draws, 1);
    clock.advance(FramePacer::kFrameInterval);
    EXPECT_EQ(draws, 4);
}

// While steps come, other work waits for the next step rather than drawing a frame of its own;
// with no step for two display frames it is drawn, and once steps stop it is drawn a display
// frame on again.
TEST_F(FramePacerTest, WhileStepsComeOtherWorkIsDrawnWithTheNextStep) {
    const auto step = [this] {
        platform::DispatchQueue::main()->async([this] { pacer.drawInput(); });
        platform::RunLoop::main().runPending();
    };
    step();
    clock.advance(0);
    EXPECT_EQ(draws, 1);
    work(1);
    clock.advance(FramePacer::kFrameInterval * 1.2);
    EXPECT_EQ(draws, 1);
    step();
    clock.advance(0);
    EXPECT_EQ(draws, 2);

    work(1);
    clock.advance(FramePacer::kFrameInterval * 2.1);
    EXPECT_EQ(draws, 3);

    clock.advance(1);
    work(1);
    clock.advance(0);
    EXPECT_EQ(draws, 4);
    work(1);
    clock.advance(FramePacer::kFrameInterval * 1.1);
    EXPECT_EQ(draws, 5);

    // A release, drawn at once, ends the steps: the glide after it goes at the display's rate.
    step();
    clock.advance(FramePacer::kFrameInterval);
    EXPECT_EQ(draws, 6);
    platform::DispatchQueue::main()->async([this] { pacer.drawNow(); });
    platform::RunLoop::main().runPending();
    EXPECT_EQ(draws, 7);
    work(1);
    clock.advance(FramePacer::kFrameInterval * 1.1);
    EXPECT_EQ(draws, 8);
}
