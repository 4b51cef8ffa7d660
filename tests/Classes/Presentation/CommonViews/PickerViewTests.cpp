/*
 * Checks a picker that shows itself in a window of its own, either in the keyboard's rectangle or
 * as a bottom sheet over a dimmed screen. Showing runs the animation block at once and leaves the
 * completion block to the main queue, so the tests look at the state both before and after
 * draining it. Hiding takes the same two steps and ends with the window given up. The last test
 * covers the loading overlay and the warning for an accessory bar that is set too late.
 */
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"

#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/Console.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

class PickerViewTest : public testing::Test {
protected:
    // The blocks passed to the picker capture this fixture. Hiding and draining here lets pending
    // completions run while the counters they write to still exist, since members are destroyed
    // after this body.
    ~PickerViewTest() override {
        picker->hide();
        presentationtest::drainMainQueue();
    }

    // Makes a 48 point bar, the height behind the offsets in the layout tests. To be laid out with
    // the picker it must be added before showing.
    std::shared_ptr<platform::View> addBar() {
        auto bar = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 48});
        picker->setInputAccessoryView(bar);
        return bar;
    }

    // Shows the picker in the rectangle (or as a bottom sheet without one) and lets the slide
    // end; counts the calls of the blocks.
    void showAndSettle(std::optional<platform::Rect> rect = std::nullopt) {
        const auto animation = [this] { ++animations; };
        const auto completion = [this](bool finished) { finishes.push_back(finished); };
        if (rect)
            picker->showInRectWithAnimationBlockCompletionBlock(*rect, animation, completion);
        else
            picker->showWithAnimationBlockCompletionBlock(animation, completion);
        // The completion block runs from the queue, so on return the picker is no longer
        // animating.
        presentationtest::drainMainQueue();
    }

    static bool dimmed(const platform::Window& window) {
        return window.backgroundColor() == platform::Color::fromWhite(0, 0.75);
    }

    std::shared_ptr<QVPickerView> picker = std::make_shared<QVPickerView>();
    int animations = 0;
    // One entry for each completion call, holding its flag, so the size tells how often a show or
    // hide really ended.
    std::vector<bool> finishes;
};

// Ends at 451 + 216 = 667, the place of a keyboard at the bottom of a screen 375 by 667 points in
// size.
const platform::Rect kKeyboard{0, 451, 375, 216};

} // namespace

TEST_F(PickerViewTest, ShowsInTheKeyboardsPlaceWithItsBarAboveWithoutDimming) {
    auto bar = addBar();
    picker->showInRectWithAnimationBlockCompletionBlock(
        kKeyboard, [this] { ++animations; },
        [this](bool finished) { finishes.push_back(finished); });
    // Still in the same turn: the animation block has run, but completion has not been reported.
    EXPECT_TRUE(picker->isAnimationRunning());
    EXPECT_EQ(animations, 1);
    EXPECT_TRUE(finishes.empty());
    presentationtest::drainMainQueue();
    EXPECT_FALSE(picker->isAnimationRunning());
    EXPECT_EQ(finishes, std::vector<bool>{true});

    const auto& window = picker->pickerWindow();
    ASSERT_TRUE(window);
    // The window grows upwards by the bar: 451 - 48 = 403 for its top and 216 + 48 = 264 for its
    // height.
    EXPECT_EQ(window->frame(), (platform::Rect{0, 403, 375, 264}));
    EXPECT_EQ(window->windowLevel(), std::numeric_limits<float>::max());
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(platform::WindowStack::shared().windows().back(), window);
    EXPECT_FALSE(dimmed(*window));
    // Measured inside the window, so it starts at 0 although the window starts at 403.
    EXPECT_EQ(picker->pickerRect, (platform::Rect{0, 0, 375, 264}));
    EXPECT_EQ(bar->frame(), (platform::Rect{0, 0, 375, 48}));
    EXPECT_EQ(picker->frame().origin.y, 48);
    EXPECT_EQ(picker->frame().size.height, 216);
    // The wheels keep their own width and are centred, so the expectation is computed from that
    // width.
    EXPECT_EQ(picker->frame().origin.x, (375 - picker->frame().size.width) / 2);
    EXPECT_EQ(picker->backgroundView()->frame(), (platform::Rect{0, 0, 375, 264}));
    // Back to front: the background fills the window, the wheels lie on it and the bar comes last.
    const auto subviews = window->subviews();
    ASSERT_EQ(subviews.size(), 3u);
    EXPECT_EQ(subviews[0], picker->backgroundView());
    EXPECT_EQ(subviews[1], picker);
    EXPECT_EQ(subviews[2], bar);
}

TEST_F(PickerViewTest, ShowsAsABottomSheetOverADimmedScreenOnlyUntilHidden) {
    const platform::Rect screen = platform::Screen::mainScreen()->bounds();
    const double w = screen.size.width;
    const double h = screen.size.height;
    auto bar = addBar();
    showAndSettle();
    // A copy, not a reference as in the test above: the picker drops its window on hiding, and
    // this one is asked afterwards whether it is hidden.
    const auto window = picker->pickerWindow();
    ASSERT_TRUE(window);
    // Raised by the bar's 48 points and made taller by as much, so the bottom edge stays at -48 +
    // h + 48 = h.
    EXPECT_EQ(window->frame(), (platform::Rect{0, -48, w, h + 48}));
    // Bar and wheels together, 48 + 216 = 264 points; with h = 667 the sheet starts at 403.
    EXPECT_EQ(picker->pickerRect, (platform::Rect{0, h - 264, w, 264}));
    EXPECT_TRUE(dimmed(*window));
    EXPECT_EQ(bar->frame().origin.y, h - 264);
    EXPECT_EQ(picker->frame().origin.y, h - 264 + 48);
    EXPECT_EQ(picker->frame().size.height, 264 - 48);

    picker->hideWithAnimationBlockCompletionBlock(
        [this] { ++animations; }, [this](bool finished) { finishes.push_back(finished); });
    // These hold before the queue runs: the rectangle is cleared, the dimming is gone and both
    // views have been given frames past the window's lower edge.
    EXPECT_TRUE(picker->pickerRect.isEmpty());
    EXPECT_TRUE(picker->isAnimationRunning());
    EXPECT_FALSE(dimmed(*window));
    EXPECT_GE(bar->frame().origin.y, window->bounds().size.height);
    EXPECT_GE(picker->frame().origin.y, window->bounds().size.height);
    presentationtest::drainMainQueue();
    EXPECT_EQ(animations, 2);
    // One completion from the show and one from the hide.
    EXPECT_EQ(finishes, (std::vector<bool>{true, true}));
    EXPECT_FALSE(picker->pickerWindow());
    EXPECT_FALSE(picker->superview());
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(picker->isAnimationRunning());

    // The sheet's rectangle went with the hide: the next showing in a rectangle does not dim.
    showAndSettle(kKeyboard);
    ASSERT_TRUE(picker->pickerWindow());
    EXPECT_FALSE(dimmed(*picker->pickerWindow()));
    // The bar set before the first showing is kept by the picker and moves into the new window
    // without being set again.
    EXPECT_EQ(bar->superview(), picker->pickerWindow());
}

TEST_F(PickerViewTest, IgnoresAShowWhileShownAndAHideWhileHidden) {
    picker->hideWithAnimationBlockCompletionBlock([this] { ++animations; },
                                                  [this](bool f) { finishes.push_back(f); });
    presentationtest::drainMainQueue();
    // A hide with nothing shown drops both blocks, so callers cannot count on their completion
    // being called.
    EXPECT_EQ(animations, 0);
    EXPECT_TRUE(finishes.empty());

    showAndSettle(kKeyboard);
    const auto window = picker->pickerWindow();
    showAndSettle(kKeyboard);
    EXPECT_EQ(picker->pickerWindow(), window);
    // The second show kept the same window and ran neither of its blocks, so both counts stay at
    // one.
    EXPECT_EQ(animations, 1);
    EXPECT_EQ(finishes.size(), 1u);

    // Without a bar the wheels take the whole rectangle from its top.
    EXPECT_EQ(window->frame(), kKeyboard);
    EXPECT_EQ(picker->frame().origin.y, 0);
    EXPECT_EQ(picker->frame().size.height, 216);

    // The keyboard going and the screen going both hide it in one turn: it goes once.
    picker->hideWithAnimationBlockCompletionBlock({}, [this](bool f) { finishes.push_back(f); });
    picker->hideWithAnimationBlockCompletionBlock({}, [this](bool f) { finishes.push_back(f); });
    presentationtest::drainMainQueue();
    // One entry from the show and one from the pair of hides; the second hide's completion block
    // is dropped.
    EXPECT_EQ(finishes.size(), 2u);
    EXPECT_FALSE(picker->pickerWindow());
    EXPECT_FALSE(picker->superview());
}

TEST_F(PickerViewTest, CoversItsWheelsWhileLoadingAndWarnsOfALateBar) {
    picker->setFrame({0, 0, 320, 216});
    picker->layoutIfNeeded();
    EXPECT_EQ(picker->loaderOverlayView()->frame(), picker->bounds());
    // A 24 point ring centred in 320 by 216: (320 - 24) / 2 = 148 and (216 - 24) / 2 = 96.
    EXPECT_EQ(picker->loaderView()->frame(), (platform::Rect{148, 96, 24, 24}));
    // The recorder is shared, so it is emptied here to make the two records below those of showing
    // and hiding the overlay.
    platform::AnimationRecorder::shared().clear();
    picker->showLoading();
    EXPECT_EQ(picker->subviews().back(), picker->loaderOverlayView());
    EXPECT_EQ(picker->loaderOverlayView()->alpha(), 1);
    EXPECT_TRUE(picker->loaderView()->isAnimating());
    picker->hideLoading();
    EXPECT_EQ(picker->loaderOverlayView()->alpha(), 0);
    EXPECT_FALSE(picker->loaderView()->isAnimating());
    const auto& records = platform::AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].duration, 0.25);

    std::vector<std::string> lines;
    // The observer writes to a local list, so it has to be removed before the test ends.
    auto token = platform::Console::observers().addObserver(
        [&lines](const std::string& line) { lines.push_back(line); });
    // Nothing is on screen yet, so setting a bar stays silent. The same call after the picker is
    // shown logs the warning.
    addBar();
    EXPECT_TRUE(lines.empty());
    showAndSettle(kKeyboard);
    auto late = addBar();
    platform::Console::observers().removeObserver(token);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "You must set inputAccessoryView before presenting pickerView. Sorry."});
    EXPECT_EQ(picker->inputAccessoryView(), late);
    // The late bar is stored but not put into the window that is already showing.
    EXPECT_FALSE(late->superview());
}
