#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/ManualClock.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/EndToEnd/DeviceMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using endtoend::LoopbackWorld;

// Time that moves only when the test says so, from the moment it is installed.
class StoppedClock {
public:
    StoppedClock()
        : clock_(std::make_shared<platform::ManualClock>(platform::Clock::current()->now())) {
        platform::Clock::setCurrent(clock_);
    }
    ~StoppedClock() { platform::Clock::setCurrent(nullptr); }
    StoppedClock(const StoppedClock&) = delete;
    StoppedClock& operator=(const StoppedClock&) = delete;

    void advance(double seconds) { clock_->advance(seconds); }

private:
    std::shared_ptr<platform::ManualClock> clock_;
};

} // namespace

// The client as `quovana --web` runs it, signed in by a member's taps and typing and left on the
// home feed: with nothing moving on screen, no timer wakes the client and no screen is drawn.
TEST(StillScreen, TheHomeFeedLeftAloneWakesNothingAndDrawsNothing) {
    std::string problem;
    auto world = LoopbackWorld::start(qvtest::TestEnvironment::home() / "still-screen", &problem);
    ASSERT_TRUE(world) << problem;
    const auto credentials = world->sampleMember();
    const auto titles = world->firstPageNewsTitles(credentials);
    ASSERT_FALSE(titles.empty()) << "the server's feed has no news";

    endtoend::DeviceMember member;
    ASSERT_EQ(member.signIn(credentials.email, credentials.password), "");
    ASSERT_EQ(member.closeThePushPrompt(), "");
    ASSERT_EQ(member.waitToSeeAnyOf(titles), "");
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    // Pictures still on their way change the screen when they land, later on a slow machine: the
    // client is measured once a second has passed without a frame. A spinner left turning never
    // gives that second, and the measure below then counts its frames.
    auto drawn = platform::ScreenRenderer::screensDrawn();
    auto lastFrame = std::chrono::steady_clock::now();
    qvtest::runMainLoopUntil([&] {
        const auto now = std::chrono::steady_clock::now();
        if (platform::ScreenRenderer::screensDrawn() != drawn) {
            drawn = platform::ScreenRenderer::screensDrawn();
            lastFrame = now;
        }
        return now - lastFrame > std::chrono::seconds(1);
    });

    StoppedClock clock;
    // The frame the last change asked for is drawn first.
    clock.advance(0.1);
    const auto timers = platform::RunLoop::main().timersFired();
    const auto screens = platform::ScreenRenderer::screensDrawn();
    // Longer than the client's periodic network work (the presence heartbeat every 15 s), which
    // must not wake the main thread nor draw.
    clock.advance(60);
    EXPECT_EQ(platform::RunLoop::main().timersFired() - timers, 0u);
    EXPECT_EQ(platform::ScreenRenderer::screensDrawn() - screens, 0u);
}
