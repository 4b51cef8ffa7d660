/*
 * Covers four small controls. The progress bar, page dots and loader are checked for colours,
 * frames and what their setters pass on to inner views. The long press recognizer is run next to
 * the platform's own, with the same synthesized finger, to show where the two differ. That
 * comparison uses a manual clock, so no real time has to pass for a press to begin.
 */
#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/LongPressGestureRecognizer/QVLongPressGestureRecognizer.h"
#include "Classes/Presentation/CommonViews/PageControl/QVPageControl.h"
#include "Classes/Presentation/CommonViews/ProgressView/QVProgressView.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/GestureRecognizerState.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using State = platform::GestureRecognizerState;

TEST(QVProgressView, FillsItsFractionOfTheWidthUnclampedAndAtOnce) {
    struct Case {
        double progress;
        double width;
    };
    // Widths are the fraction of 300 points. The last case gives 1.5 * 300 = 450, wider than the
    // bar itself.
    for (const Case& c : {Case{0, 0}, Case{0.5, 150}, Case{1, 300}, Case{1.5, 450}}) {
        SCOPED_TRACE(c.progress);
        QVProgressView bar({0, 0, 300, 4});
        bar.setProgress(c.progress);
        EXPECT_EQ(bar.activeView()->frame(), (platform::Rect{0, 0, c.width, 4}));
        EXPECT_EQ(bar.backgroundColor(), ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.3));
        EXPECT_EQ(bar.activeView()->backgroundColor(), ApplicationColors::qv_darkSkyBlueColor());
        // Without clipping, a fill beyond full progress stays visible outside the bar.
        EXPECT_FALSE(bar.clipsToBounds());
    }

    QVProgressView bar({0, 0, 300, 4});
    // The recorder is shared, so older records must go before counting.
    platform::AnimationRecorder::shared().clear();
    bar.setProgressAnimated(0.25, true);
    // The frame already has its final width, 0.25 * 300 = 75, although an animation was asked for;
    // the animation shows up in the recorder.
    EXPECT_EQ(bar.activeView()->frame().size.width, 75);
    ASSERT_EQ(platform::AnimationRecorder::shared().records().size(), 1u);
    EXPECT_EQ(platform::AnimationRecorder::shared().records()[0].duration, 0.25);
    bar.setProgress(0.75);
    // Still one record: the plain setter changes the width without animating.
    EXPECT_EQ(platform::AnimationRecorder::shared().records().size(), 1u);
}

TEST(QVPageControl, ShowsTheDotsInTheApplicationsTint) {
    QVPageControl dots({0, 0, 100, 37});
    EXPECT_EQ(dots.pageIndicatorTintColor(),
              ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.3));
    EXPECT_EQ(dots.currentPageIndicatorTintColor(), ApplicationColors::qv_darkSkyBlueColor());
}

TEST(QVLoaderView, VeilsItsOwnerWithACentredRingThatOutlivesStopping) {
    auto loader = std::make_shared<QVLoaderView>(platform::Rect{0, 0, 320, 480});
    // The frames of overlay and ring are read after a layout pass.
    loader->layoutIfNeeded();
    EXPECT_EQ(loader->overlayView()->frame(), (platform::Rect{0, 0, 320, 480}));
    EXPECT_EQ(loader->overlayView()->backgroundColor(),
              platform::Color::whiteColor().withAlpha(0.75));
    // Centred in 320 by 480: (320 - 24) / 2 = 148 and (480 - 24) / 2 = 228.
    EXPECT_EQ(loader->loaderView()->frame(), (platform::Rect{148, 228, 24, 24}));
    EXPECT_EQ(loader->loaderView()->fillColor, ApplicationColors::qv_darkSkyBlueColor());
    EXPECT_EQ(loader->loaderView()->circleColor, platform::Color::clearColor());
    // The ring must come after the overlay, or the veil would cover it.
    EXPECT_EQ(loader->subviews().back(), loader->loaderView());

    loader->setCircleSize({32, 32});
    // A new size centres the ring again with no layout call from the test: (320 - 32) / 2 = 144
    // and (480 - 32) / 2 = 224.
    EXPECT_EQ(loader->loaderView()->frame(), (platform::Rect{144, 224, 32, 32}));

    // Each setter must reach the right inner view: the overlay colour goes to the veil, the other
    // four to the ring.
    loader->setLineWidth(3);
    loader->setAnimationDuration(2);
    loader->setFillColor(platform::Color::blueColor());
    loader->setCircleColor(platform::Color::grayColor());
    loader->setOverlayColor(platform::Color::blackColor());
    EXPECT_EQ(loader->loaderView()->lineWidth(), 3);
    EXPECT_EQ(loader->loaderView()->animationDuration, 2);
    EXPECT_EQ(loader->loaderView()->fillColor, platform::Color::blueColor());
    EXPECT_EQ(loader->loaderView()->circleColor, platform::Color::grayColor());
    EXPECT_EQ(loader->overlayView()->backgroundColor(), platform::Color::blackColor());

    qvtest::ScreenWindow screen;
    screen.root->addSubview(loader);
    loader->startAnimating();
    EXPECT_TRUE(loader->isAnimating());
    loader->stopAnimating();
    EXPECT_FALSE(loader->isAnimating());
    // Stopping ends the animation but leaves the veil over the owner, so whoever added the loader
    // must also remove it.
    EXPECT_FALSE(loader->isHidden());
    EXPECT_FALSE(loader->overlayView()->isHidden());
    EXPECT_EQ(loader->superview(), screen.root);
}

namespace {

// The states a long press went through while a finger did what `gesture` does.
template <class Recognizer>
std::vector<State>
smallViewsPressStates(const std::function<void(platform::TouchSynthesizer&)>& gesture) {
    // Created before the view and the recognizer, and so destroyed after both of them.
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    auto view = screen.add(platform::Rect{0, 0, 200, 200});
    auto press = std::make_shared<Recognizer>();
    // Set for both recognizer types, so a difference in their states cannot come from the
    // duration.
    press->setMinimumPressDuration(0.5);
    std::vector<State> states;
    auto token = press->addStateObserver(
        [&states](const auto& sender) { states.push_back(sender->state()); });
    view->addGestureRecognizer(press);
    platform::TouchSynthesizer finger;
    gesture(finger);
    // A gesture may leave the finger down. One second then passes, twice the minimum, so a press
    // that has not failed gets to begin before the lift. A gesture that ended with its own lift
    // skips this.
    if (finger.isTouching()) {
        clock.advance(1);
        finger.touchUp();
    }
    press->removeStateObserver(token);
    return states;
}

} // namespace

TEST(QVLongPressGestureRecognizer, GivesUpOnTheSlightestMoveAndOnTheLift) {
    // Spelled out as std::function because the loop below puts both gestures in one braced list,
    // which needs a single type; two lambdas would not compile there.
    const std::function<void(platform::TouchSynthesizer&)> nudge =
        [](platform::TouchSynthesizer& finger) {
            finger.touchDown({100, 100});
            // Half a point, far less than a finger's usual wobble.
            finger.touchMove({100.5, 100});
        };
    const std::function<void(platform::TouchSynthesizer&)> early =
        [](platform::TouchSynthesizer& finger) {
            finger.touchDown({100, 100});
            finger.touchUp();
        };
    for (const auto& gesture : {nudge, early}) {
        const auto states = smallViewsPressStates<QVLongPressGestureRecognizer>(gesture);
        ASSERT_FALSE(states.empty());
        // Failing must be the first change reported, with no earlier state before it.
        EXPECT_EQ(states.front(), State::Failed);
        EXPECT_EQ(std::count(states.begin(), states.end(), State::Began), 0);
    }
    // The platform's press lets the same nudge through and begins.
    const auto platformStates = smallViewsPressStates<platform::LongPressGestureRecognizer>(nudge);
    EXPECT_EQ(std::count(platformStates.begin(), platformStates.end(), State::Began), 1);
}
