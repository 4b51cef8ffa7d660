#include "App/Web/ScreenFeed.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "tests/App/WebTestScreen.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr FrameMessage::Screen kScreen{375, 667};

} // namespace

// The feed draws each new version over the memory of one no reader holds any more: a frame a
// page's stream still holds keeps its picture, and every version shows the screen as it was.
TEST(ScreenFeed, NewVersionsNeverDrawOverAPictureAReaderHolds) {
    // The status bar's clock holds still, so each version is compared with a render of the same
    // minute.
    qvtest::ManualClockScope clock;
    webtest::TestWindow screen;
    ScreenFeed feed(kScreen);
    feed.refresh();
    const auto held = feed.frameAfter(0, nullptr, 0);
    ASSERT_TRUE(held);
    const platform::PixelBuffer heldPicture = *held->pixels;

    for (int step = 1; step <= int(ScreenFeed::kHeldVersions) * 3; ++step) {
        screen.screen->label->setText("Step " + std::to_string(step));
        feed.refresh();
        const auto latest = feed.frameAfter(0, nullptr, 0);
        ASSERT_TRUE(latest);
        EXPECT_EQ(latest->version, uint64_t(step + 1));
        EXPECT_EQ(*latest->pixels, platform::ScreenRenderer::renderScreen()) << "step " << step;
        EXPECT_NE(latest->dump->find("Step " + std::to_string(step)), std::string::npos);
    }
    EXPECT_EQ(*held->pixels, heldPicture);

    // An unchanged screen makes no version.
    feed.refresh();
    EXPECT_EQ(feed.latest().version, uint64_t(ScreenFeed::kHeldVersions) * 3 + 1);
}
