/*
 * Sends synthesized fingers through a window and checks which view, control or gesture recognizer
 * receives them, and in what order. Some tests pair a button that records its control events with
 * a tap or pan recognizer on the button itself, its superview or the window, and read off who won.
 * Others lay views or windows over each other, or put two recognizers on one view, and count the
 * taps.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Button;
using platform::Control;
using platform::ControlEvents;
using platform::PanGestureRecognizer;
using platform::Point;
using platform::Rect;
using platform::TapGestureRecognizer;
using platform::TouchSynthesizer;
using platform::View;
using platform::Window;
using platform::WindowStack;

namespace {

// A button that writes the control events it sends, by name, in order.
std::shared_ptr<Control> recordingControl(std::vector<std::string>& events) {
    auto control = std::make_shared<Button>(Button::Type::System);
    const std::pair<ControlEvents, const char*> names[] = {
        {ControlEvents::TouchDown, "down"},
        {ControlEvents::TouchUpInside, "upInside"},
        {ControlEvents::TouchUpOutside, "upOutside"},
        {ControlEvents::TouchCancel, "cancel"},
    };
    for (const auto& [event, name] : names) {
        // The caller's vector is captured by reference, so it must outlive the control's use; the
        // name is a pointer to a string literal and can be copied freely.
        control->addTarget(
            nullptr, name, [&events, name](const auto&) { events.emplace_back(name); }, event);
    }
    return control;
}

class TouchSynthesizerTest : public testing::Test {
protected:
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    TouchSynthesizer finger;
};

TEST_F(TouchSynthesizerTest, ATapOnAControlSendsTouchDownAndUpInside) {
    std::vector<std::string> events;
    auto control = recordingControl(events);
    control->setFrame({20, 20, 100, 44});
    screen.root->addSubview(control);

    ASSERT_TRUE(finger.tapView(control));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_FALSE(control->isHighlighted());

    // Lifting outside is up-outside; a disabled control sends nothing.
    events.clear();
    // The middle of the control: 20 + 50 across, 20 + 22 down. The move to y 200 is far below its
    // bottom edge at 64, yet the control still gets the end of the touch it took.
    finger.touchDown({70, 42});
    EXPECT_TRUE(control->isHighlighted());
    finger.touchMove({70, 200});
    finger.touchUp();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upOutside"}));
    events.clear();
    control->setEnabled(false);
    finger.tapView(control);
    EXPECT_TRUE(events.empty());
}

TEST_F(TouchSynthesizerTest, ControlsKeepTheirTapsFromTapRecognizersAbove) {
    std::vector<std::string> events;
    auto control = recordingControl(events);
    control->setFrame({20, 20, 100, 44});
    screen.root->addSubview(control);
    int windowTaps = 0;
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->addTarget(nullptr, "tap", [&](const auto&) { ++windowTaps; });
    screen.window->addGestureRecognizer(tap);

    finger.tapView(control);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(windowTaps, 0);
    // Outside the control, so the window's recognizer has no control to give way to.
    finger.tapAtPoint({200, 300});
    EXPECT_EQ(windowTaps, 1);

    // A recognizer on the control itself is not held back; it takes the touches on recognition.
    events.clear();
    auto own = std::make_shared<TapGestureRecognizer>();
    int ownTaps = 0;
    own->addTarget(nullptr, "tap", [&](const auto&) { ++ownTaps; });
    control->addGestureRecognizer(own);
    finger.tapView(control);
    EXPECT_EQ(ownTaps, 1);
    // The touch reaches the control first; the recognized tap then ends it with a cancel where
    // up-inside would be.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
}

TEST_F(TouchSynthesizerTest, ARecognizedPanCancelsTheControlUnlessItLeavesTheTouches) {
    std::vector<std::string> events;
    auto control = recordingControl(events);
    // Large enough for the 40-point drag to end inside, so without the cancel the control reports
    // up-inside.
    control->setFrame({0, 0, 300, 300});
    screen.root->addSubview(control);
    auto pan = std::make_shared<PanGestureRecognizer>();
    screen.root->addGestureRecognizer(pan);

    finger.panView(control, {0, 40});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));

    events.clear();
    pan->setCancelsTouchesInView(false);
    finger.panView(control, {0, 40});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "upInside"}));
}

TEST_F(TouchSynthesizerTest, TouchesGoToTheTopmostWindowThatTakesThePoint) {
    // A banner window that takes touches only in its top 100 points.
    class BannerWindow : public Window {
    public:
        using Window::Window;
        bool pointInside(Point point) const override { return point.y < 100; }
    };
    auto banner = std::make_shared<BannerWindow>(Rect{0, 0, 375, 667});
    // Above the status bar level, the banner is asked before the application's window, and its
    // pointInside passes on points from y 100 down.
    banner->setWindowLevel(Window::kLevelStatusBar + 1);
    banner->setHidden(false);
    int bannerTaps = 0;
    int appTaps = 0;
    auto bannerTap = std::make_shared<TapGestureRecognizer>();
    bannerTap->addTarget(nullptr, "tap", [&](const auto&) { ++bannerTaps; });
    banner->addGestureRecognizer(bannerTap);
    auto appTap = std::make_shared<TapGestureRecognizer>();
    appTap->addTarget(nullptr, "tap", [&](const auto&) { ++appTaps; });
    screen.root->addGestureRecognizer(appTap);

    finger.tapAtPoint({100, 50});
    finger.tapAtPoint({100, 300});
    EXPECT_EQ(bannerTaps, 1);
    EXPECT_EQ(appTaps, 1);

    // Hidden or non-interactive views let the point through to what lies below them.
    auto cover = screen.add(Rect{0, 200, 375, 200});
    auto coverTap = std::make_shared<TapGestureRecognizer>();
    cover->addGestureRecognizer(coverTap);
    // The cover spans y 200 to 400, so it lies over the next tap at 300; taking no touches, it
    // leaves that tap to the root's recognizer.
    cover->setUserInteractionEnabled(false);
    finger.tapAtPoint({100, 300});
    EXPECT_EQ(appTaps, 2);

    // While the application ignores touches nothing is delivered.
    WindowStack::shared().beginIgnoringInteractionEvents();
    EXPECT_FALSE(finger.tapAtPoint({100, 50}));
    WindowStack::shared().endIgnoringInteractionEvents();
    EXPECT_EQ(bannerTaps, 1);
    banner->setHidden(true);
    // No window takes this point, so the tap reports that it was not delivered.
    EXPECT_FALSE(finger.tapAtPoint({500, 900}));
}

TEST_F(TouchSynthesizerTest, FingersComeDownSideBySideAroundThePoint) {
    auto view = screen.add(Rect{0, 0, 375, 400});
    auto twoFingers = std::make_shared<TapGestureRecognizer>();
    twoFingers->setNumberOfTouchesRequired(2);
    auto oneFinger = std::make_shared<TapGestureRecognizer>();
    int twoFingerTaps = 0;
    int oneFingerTaps = 0;
    twoFingers->addTarget(nullptr, "tap", [&](const auto&) { ++twoFingerTaps; });
    oneFinger->addTarget(nullptr, "tap", [&](const auto&) { ++oneFingerTaps; });
    view->addGestureRecognizer(twoFingers);
    view->addGestureRecognizer(oneFinger);

    // One tap with two fingers. Each recognizer wants its exact number of touches, so the
    // one-finger tap must not fire as well.
    finger.tapView(view, 1, 2);
    EXPECT_EQ(twoFingerTaps, 1);
    EXPECT_EQ(oneFingerTaps, 0);
    // The location is the midpoint of both fingers, and they are placed evenly about the view's
    // centre: 375 / 2 and 400 / 2.
    EXPECT_EQ(twoFingers->locationInView(view), (Point{187.5, 200}));
    finger.tapView(view);
    EXPECT_EQ(twoFingerTaps, 1);
    EXPECT_EQ(oneFingerTaps, 1);
}

} // namespace
