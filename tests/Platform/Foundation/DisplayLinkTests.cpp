/*
 * Drives DisplayLink on a manual clock, so frames can be counted exactly without sleeping. Every
 * test installs the clock first, makes a link for a Spinner, adds it to the run loop and advances
 * time; a tick reaches the spinner through a member function or a lambda. The cases differ in what
 * stops the ticking: a pause, the target going away, the owner dropping the link, or invalidate.
 */
#include "Platform/Foundation/DisplayLink.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using platform::DisplayLink;

namespace {
struct Spinner {
    int frames = 0;
    void onFrame(DisplayLink&) { ++frames; }
};
} // namespace

TEST(DisplayLink, TicksSixtyTimesASecondOnTheClockWhileNotPaused) {
    qvtest::ManualClockScope clock;
    auto spinner = std::make_shared<Spinner>();
    auto link = DisplayLink::displayLinkWithTarget(spinner, &Spinner::onFrame);
    clock.advance(1);
    EXPECT_EQ(spinner->frames, 0) << "no frames before it is added to the run loop";

    link->addToRunLoop();
    clock.advance(1);
    EXPECT_EQ(spinner->frames, 60);
    EXPECT_DOUBLE_EQ(link->duration(), 1.0 / 60.0);

    link->setPaused(true);
    clock.advance(1);
    EXPECT_EQ(spinner->frames, 60);

    link->setPaused(false);
    // Half a second at 60 frames a second adds 30 to the 60 already counted; the paused second is
    // not made up for.
    clock.advance(0.5);
    EXPECT_EQ(spinner->frames, 90);
    auto sinceLastFrame = clock.clock().now() - link->timestamp();
    EXPECT_GE(sinceLastFrame, std::chrono::nanoseconds(0));
    // A frame lasts about 16.7 ms, so the last one must lie less than 17 ms back.
    EXPECT_LT(sinceLastFrame, std::chrono::milliseconds(17));
    link->invalidate();
}

TEST(DisplayLink, StopsOnceItsTargetIsGone) {
    qvtest::ManualClockScope clock;
    auto spinner = std::make_shared<Spinner>();
    std::weak_ptr<Spinner> watch = spinner;
    auto link = DisplayLink::displayLinkWithTarget(spinner, &Spinner::onFrame);
    link->addToRunLoop();
    clock.advance(0.1);
    EXPECT_EQ(spinner->frames, 6);

    spinner.reset();
    EXPECT_TRUE(watch.expired()) << "the link must not keep its target alive";
    clock.advance(0.1);
    EXPECT_FALSE(link->isValid());
    link->setPaused(false);
    clock.advance(0.1);
    EXPECT_FALSE(link->isValid());
}

TEST(DisplayLink, StopsWhenItsOwnerDropsIt) {
    qvtest::ManualClockScope clock;
    auto spinner = std::make_shared<Spinner>();
    auto link = DisplayLink::displayLinkWithTarget(std::weak_ptr<void>(spinner),
                                                   [&spinner](DisplayLink&) { ++spinner->frames; });
    std::weak_ptr<DisplayLink> watch = link;
    link->addToRunLoop();
    clock.advance(0.1);
    EXPECT_EQ(spinner->frames, 6);

    link.reset();
    // The run loop must hold no strong reference, or dropping the owner's pointer would leave the
    // link ticking.
    EXPECT_TRUE(watch.expired());
    clock.advance(1);
    EXPECT_EQ(spinner->frames, 6);
}

TEST(DisplayLink, ACallbackMayInvalidateItsOwnLink) {
    qvtest::ManualClockScope clock;
    auto spinner = std::make_shared<Spinner>();
    auto link = DisplayLink::displayLinkWithTarget(std::weak_ptr<void>(spinner),
                                                   [&spinner](DisplayLink& ticking) {
                                                       if (++spinner->frames == 3)
                                                           ticking.invalidate();
                                                   });
    link->addToRunLoop();
    clock.advance(1);
    // The advance covers 60 frames; the third invalidates the link from inside its own callback,
    // and the other 57 must not come.
    EXPECT_EQ(spinner->frames, 3);
    EXPECT_FALSE(link->isValid());
}
