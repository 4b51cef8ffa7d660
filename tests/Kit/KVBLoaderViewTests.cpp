/*
 * Drives a spinning loader and a progress ring with a manual clock and checks their state, timers
 * and drawn paths. The loader turns by display frames while it is animating and can be seen, so
 * tests change visibility, let the main run loop process the change, then advance the clock. The
 * ring either jumps to a value or approaches it in timed steps. Geometry is checked by comparing
 * path end points with angles worked out by hand.
 */
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Kit/KVBPullToRefresh/KVBProgressView.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UI/BezierPath.h"
#include "Platform/UI/ShapeLayer.h"
#include "tests/Kit/KitFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using platform::Rect;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kTwoPi = 2 * std::numbers::pi;

// The point where an arc path ends.
platform::Point endOf(const platform::BezierPath& path) {
    // Assumes a path with at least one element whose last element carries a point; an empty path
    // would make back() undefined.
    return path.elements().back().points.back();
}

} // namespace

TEST(KVBLoaderView, TurnsOncePerSecondOnDisplayFramesAndStopsAtTwelve) {
    qvtest::ManualClockScope clock;
    kittest::ScreenWindow screen;
    auto loader = std::make_shared<KVBLoaderView>(Rect{0, 0, 28, 28});
    screen.root->addSubview(loader);
    EXPECT_FALSE(loader->isAnimating());
    loader->startAnimating();
    EXPECT_TRUE(loader->isAnimating());
    clock.advance(kFrame);
    EXPECT_NEAR(loader->rotation(), kTwoPi / 60, 1e-9);
    const auto turned = loader->mainSubview()->transform();
    // For a pure rotation, a is the cosine and b the sine of the angle, so atan2 recovers the
    // angle from the view's transform.
    EXPECT_NEAR(std::atan2(turned.b, turned.a), kTwoPi / 60, 1e-9);
    // Sixty more frames make one full turn, so 61 frames in total wrap round to the angle of a
    // single frame instead of growing past a full circle.
    for (int frame = 0; frame < 60; ++frame)
        clock.advance(kFrame);
    EXPECT_NEAR(loader->rotation(), kTwoPi / 60, 1e-6);
    EXPECT_LT(loader->rotation(), kTwoPi);

    loader->stopAnimating();
    EXPECT_FALSE(loader->isAnimating());
    EXPECT_EQ(loader->rotation(), 0);
    clock.advance(kFrame);
    EXPECT_EQ(loader->rotation(), 0);

    // Hiding the loader itself ends the animation for good, so showing it again does not restart
    // it. Hiding a view around it merely pauses it, as the next test shows.
    loader->startAnimating();
    loader->setHidden(true);
    EXPECT_FALSE(loader->isAnimating());
    loader->setHidden(false);
    EXPECT_FALSE(loader->isAnimating());

    // The display link does not keep a loader alive.
    loader->startAnimating();
    // With the superview's reference and the local one gone, the weak pointer expires at once if
    // nothing else owns the loader. The frame after that checks that a tick finds no dead object.
    std::weak_ptr<KVBLoaderView> weak = loader;
    loader->removeFromSuperview();
    loader.reset();
    EXPECT_TRUE(weak.expired());
    clock.advance(kFrame);
}

// A loader that cannot be seen asks for no frame, so a still screen wakes nothing; it turns again
// as soon as it shows, still counted as animating all along.
TEST(KVBLoaderView, TurnsOnlyWhileItCanBeSeen) {
    // Each case pairs a way to make the loader invisible with the step that undoes it. The steps
    // act on the box or the window, not on the loader, so its own animating flag stays set.
    struct Case {
        const char* name;
        std::function<void(kittest::ScreenWindow&, const std::shared_ptr<platform::View>& box)>
            hide;
        std::function<void(kittest::ScreenWindow&, const std::shared_ptr<platform::View>& box)>
            show;
    } cases[] = {
        {"a view around it hidden", [](auto&, const auto& box) { box->setHidden(true); },
         [](auto&, const auto& box) { box->setHidden(false); }},
        {"a view around it transparent", [](auto&, const auto& box) { box->setAlpha(0); },
         [](auto&, const auto& box) { box->setAlpha(1); }},
        {"moved below the screen",
         [](auto&, const auto& box) {
             box->setFrame({0, 700, 100, 100});
         },
         [](auto&, const auto& box) {
             box->setFrame({0, 500, 100, 100});
         }},
        {"scrolled out of a view that clips",
         [](auto& screen, const auto&) {
             screen.root->setClipsToBounds(true);
             // The box spans y 300 to 400, so moving the bounds origin to 400 puts it just above
             // the visible part.
             screen.root->setBounds({0, 400, 375, 667});
         },
         [](auto& screen, const auto&) {
             screen.root->setBounds({0, 0, 375, 667});
         }},
        {"out of the window", [](auto&, const auto& box) { box->removeFromSuperview(); },
         [](auto& screen, const auto& box) { screen.root->addSubview(box); }},
        {"its window hidden", [](auto& screen, const auto&) { screen.window->setHidden(true); },
         [](auto& screen, const auto&) { screen.window->makeKeyAndVisible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qvtest::ManualClockScope clock;
        kittest::ScreenWindow screen;
        auto box = std::make_shared<platform::View>(Rect{0, 300, 100, 100});
        screen.root->addSubview(box);
        auto loader = std::make_shared<KVBLoaderView>(Rect{10, 10, 28, 28});
        box->addSubview(loader);
        loader->startAnimating();
        clock.advance(kFrame);
        EXPECT_GT(loader->rotation(), 0);

        c.hide(screen, box);
        // The change of visibility is handled on the main run loop, so it must run before the
        // timers are inspected.
        platform::RunLoop::main().runPending();
        const double rotation = loader->rotation();
        EXPECT_FALSE(platform::RunLoop::main().hasScheduledTimers());
        clock.advance(1);
        EXPECT_EQ(loader->rotation(), rotation);
        EXPECT_TRUE(loader->isAnimating());

        c.show(screen, box);
        platform::RunLoop::main().runPending();
        clock.advance(kFrame);
        // The angle continues one frame beyond where it paused; the second spent hidden adds
        // nothing, so there is no jump.
        EXPECT_NEAR(loader->rotation(), rotation + kTwoPi / 60, 1e-9);
        loader->stopAnimating();
        EXPECT_FALSE(platform::RunLoop::main().hasScheduledTimers());
    }
}

TEST(KVBLoaderView, StartedWhereItCannotBeSeenItWaitsForAWindow) {
    qvtest::ManualClockScope clock;
    auto loader = std::make_shared<KVBLoaderView>(Rect{0, 0, 28, 28});
    // Without a window the start is remembered but schedules no timer, and turning begins from
    // zero once the loader is added to a visible one.
    loader->startAnimating();
    clock.advance(1);
    EXPECT_EQ(loader->rotation(), 0);
    EXPECT_FALSE(platform::RunLoop::main().hasScheduledTimers());

    kittest::ScreenWindow screen;
    screen.root->addSubview(loader);
    platform::RunLoop::main().runPending();
    clock.advance(kFrame);
    EXPECT_NEAR(loader->rotation(), kTwoPi / 60, 1e-9);
    loader->stopAnimating();
}

TEST(KVBLoaderView, DrawsA315DegreeArcOverACentredRingAndFitsIn24Points) {
    auto loader = std::make_shared<KVBLoaderView>(Rect{0, 0, 300, 28});
    loader->layoutIfNeeded();
    ASSERT_NE(loader->circleLayer(), nullptr);
    // The ring takes its size from the shorter side: 28 less one point gives a diameter of 27 and
    // a radius of 13.5, centred at 150, 14 in the wide view.
    const auto ring = loader->backCircleLayer()->path()->bounds();
    EXPECT_NEAR(ring.width(), 27, 1e-9);
    EXPECT_NEAR(ring.height(), 27, 1e-9);
    EXPECT_NEAR(ring.midX(), 150, 1e-9);
    EXPECT_NEAR(ring.midY(), 14, 1e-9);
    const auto arc = *loader->circleLayer()->path();
    // The arc begins at 12 o'clock, straight above the centre, at y 14 - 13.5 = 0.5.
    EXPECT_NEAR(arc.elements().front().points.back().x, 150, 1e-9);
    EXPECT_NEAR(arc.elements().front().points.back().y, 0.5, 1e-9);
    // 315 degrees on from 12 o'clock, clockwise on screen: up and to the left of the centre.
    const double end = 5 * std::numbers::pi / 4;
    EXPECT_NEAR(endOf(arc).x, 150 + 13.5 * std::cos(end), 1e-6);
    EXPECT_NEAR(endOf(arc).y, 14 + 13.5 * std::sin(end), 1e-6);
    EXPECT_EQ(loader->circleLayer()->lineCap(), platform::ShapeLayer::LineCap::Round);
    EXPECT_EQ(loader->circleLayer()->strokeColor(), platform::Color::blackColor());
    EXPECT_EQ(loader->backCircleLayer()->strokeColor(), platform::Color::clearColor());

    loader->sizeToFit();
    EXPECT_EQ(loader->bounds().size, (platform::Size{24, 24}));
}

TEST(KVBProgressView, ClampsItsProgressAndDrawsTheArcFromTwelve) {
    auto ring = std::make_shared<KVBProgressView>(Rect{0, 0, 28, 28});
    struct Case {
        double asked;
        double stored;
    } cases[] = {{0.45, 0.45}, {1.5, 1}, {-0.2, 0}};
    for (const Case& c : cases) {
        ring->setProgress(c.asked);
        EXPECT_EQ(ring->progress(), c.stored) << c.asked;
        // A quarter turn is subtracted because progress counts from 12 o'clock. For 0.45 the end
        // lies at 162 - 90 = 72 degrees.
        const double end = c.stored * kTwoPi - std::numbers::pi / 2;
        EXPECT_NEAR(endOf(*ring->progressLayer()->path()).x, 14 + 13.5 * std::cos(end), 1e-6);
        EXPECT_NEAR(endOf(*ring->progressLayer()->path()).y, 14 + 13.5 * std::sin(end), 1e-6);
    }
    ring->setFillColor(platform::Color::whiteColor());
    EXPECT_EQ(ring->progressLayer()->strokeColor(), platform::Color::whiteColor());
}

TEST(KVBProgressView, ATimedChangeTakesSeventeenStepsAndAnotherFinishesItFirst) {
    qvtest::ManualClockScope clock;
    EXPECT_EQ(KVBProgressView::kUpdateSteps, 17);
    auto ring = std::make_shared<KVBProgressView>(Rect{0, 0, 28, 28});
    ring->setProgressAnimated(1, true);
    EXPECT_TRUE(ring->isAnimating());
    // The first of the 17 steps is taken within the call itself, before the clock moves.
    EXPECT_NEAR(ring->progress(), 1.0 / 17, 1e-12);
    // Fifteen ticks follow that first step, which leaves the change one step short of its end.
    for (int step = 2; step <= 16; ++step)
        clock.advance(KVBProgressView::kTimerUpdateTimeInterval);
    EXPECT_NEAR(ring->progress(), 16.0 / 17, 1e-9);
    EXPECT_TRUE(ring->isAnimating());
    clock.advance(KVBProgressView::kTimerUpdateTimeInterval);
    // The comparison is exact because the last step must land on the target itself, without the
    // rounding left by adding seventeenths.
    EXPECT_EQ(ring->progress(), 1);
    EXPECT_FALSE(ring->isAnimating());

    ring->setProgress(0);
    ring->setProgressAnimated(0.5, true);
    clock.advance(KVBProgressView::kTimerUpdateTimeInterval);
    // The first change had made two of its steps when this call came. It is completed to 0.5, then
    // the new one takes its own first step of -0.3 / 17, giving about 0.482.
    ring->setProgressAnimated(0.2, true);
    // The first change ended at 0.5; the second starts from there.
    EXPECT_NEAR(ring->progress(), 0.5 + (0.2 - 0.5) / 17, 1e-12);
    EXPECT_EQ(ring->destinationProgress(), 0.2);
}
