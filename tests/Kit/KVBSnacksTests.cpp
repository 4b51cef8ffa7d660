/*
 * Checks the presenter that shows message bars in a window of their own above the screen:
 * placement, timing, queueing, touches and rotation. A bar goes in two steps. Hiding clears the
 * active bar at once, while the hide block, and the removal of the window once no bar is left,
 * follow on the next turn of the main queue. The presenter and its settings are shared by the
 * whole process, so the fixture resets the settings before a test and clears the bars after it.
 */
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksViewController.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/UI/AnimationRecorder.h"
#include "Platform/UI/BarButton.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationBar.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Kit/KitFixtures.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::View;

namespace {

// A bar 64 points high, as the connection-error bar is.
class BarView : public View {
public:
    explicit BarView(std::string barName) : name(std::move(barName)) {
        setBackgroundColor(platform::Color::blackColor());
    }
    // Takes the width offered and a fixed height, which gives the frames in the tests their 64
    // points.
    platform::Size sizeThatFits(platform::Size size) const override { return {size.width, 64}; }
    std::string name;
};

class SnacksTest : public testing::Test {
protected:
    SnacksTest() {
        // Both settings are static and would carry over from the test before: the queue test, for
        // one, leaves the queue on.
        KVBSnacks::setSnackBarsQueueEnabled(false);
        KVBSnacks::setSnackBarVisibilityDuration(2.5);
        platform::AnimationRecorder::shared().clear();
    }
    ~SnacksTest() override {
        // With the queue on, hiding one bar brings up the next, so this goes round until the
        // window is gone. The cap of 10 keeps a window that stays from hanging the run. The drains
        // also run the pending hide blocks while `hidden` still exists.
        for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
            KVBSnacks::hideActiveSnackBar();
            kittest::drainMainQueue();
        }
    }

    std::shared_ptr<BarView> bar(const std::string& name) {
        return std::make_shared<BarView>(name);
    }
    KVBSnacks::HideBlock noteHidden(const std::string& name) {
        // Holds a bare pointer to the fixture; the destructor's drains see to it that the block
        // does not come too late.
        return [this, name] { hidden.push_back(name); };
    }
    std::shared_ptr<KVBSnacksWindow> window() {
        return KVBSnacks::sharedInstance()->snacksWindow();
    }
    std::string active() {
        // Gives "none" both without a window and with a window whose bar is leaving. The cast is
        // unchecked, so a test that asks for the active bar must show BarViews through the shared
        // presenter.
        auto view = window() ? window()->activeSnackBarContentView() : nullptr;
        return view ? std::static_pointer_cast<BarView>(view)->name : "none";
    }

    qvtest::ManualClockScope clock;
    kittest::ScreenWindow screen;
    std::vector<std::string> hidden;
};

} // namespace

TEST_F(SnacksTest, ABarSpringsDownOnABackgroundThatReachesAboveTheScreen) {
    auto first = bar("first");
    KVBSnacks::showSnackBarWithContentViewHideBlock(first, noteHidden("first"));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->windowLevel(), platform::Window::kLevelStatusBar + 1);
    EXPECT_TRUE(window()->isKeyWindow());
    auto background = window()->snackBarBackgroundView(*first);
    ASSERT_NE(background, nullptr);
    // The background is 64 + 10 = 74 high and starts 10 points above the screen, so the spring
    // does not open a gap over the bar.
    EXPECT_EQ(background->frame(), (Rect{0, -10, 375, 74}));
    EXPECT_EQ(first->frame(), (Rect{0, 10, 375, 64}));
    EXPECT_EQ(background->backgroundColor(), platform::Color::blackColor());
    const auto& records = platform::AnimationRecorder::shared().records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].duration, 0.4);
    EXPECT_EQ(records[0].spring, (platform::AnimationSpring{0.8, 0}));
}

TEST_F(SnacksTest, TheTimeCountsFromTheEndOfTheShowWithTheDurationThenInForce) {
    auto first = bar("first");
    bool windowAtHide = false;
    // Looks for the window from inside the hide block, since by the time the test can look again
    // it is gone.
    KVBSnacks::showSnackBarWithContentViewHideBlock(first, [&] {
        hidden.push_back("first");
        windowAtHide = window() != nullptr;
    });
    // Changed after the show call but before its animation has ended, which is when the duration
    // is read.
    KVBSnacks::setSnackBarVisibilityDuration(5);
    // The show animation ends on the next turn; the time starts then.
    kittest::drainMainQueue();
    EXPECT_TRUE(window()->hasTimer());
    // At 4.9 seconds the bar would be gone under the old 2.5; the next step reaches 5.1 and passes
    // the new 5.
    clock.advance(4.9);
    EXPECT_EQ(active(), "first");
    clock.advance(0.2);
    EXPECT_EQ(active(), "none");
    kittest::drainMainQueue();
    // The hide block runs once the bar has left, before the window goes.
    EXPECT_EQ(hidden, std::vector<std::string>{"first"});
    EXPECT_TRUE(windowAtHide);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(first->superview(), nullptr);
}

TEST_F(SnacksTest, WithTheQueueOffABarShownMeanwhileIsDroppedAndHearsItAtOnce) {
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("first"), noteHidden("first"));
    kittest::drainMainQueue();
    // The second bar is refused, and its hide block runs inside this very call, without a turn of
    // the main queue.
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("second"), noteHidden("second"));
    EXPECT_EQ(hidden, std::vector<std::string>{"second"});
    EXPECT_EQ(window()->snackBarContentViews().size(), 1u);
    EXPECT_EQ(active(), "first");
    // The bar on screen keeps its time.
    clock.advance(2.4);
    EXPECT_EQ(active(), "first");
    // That makes 2.6 seconds since the first bar was up, just over 2.5. Had the refused bar
    // restarted the timer, the first would still be showing.
    clock.advance(0.2);
    EXPECT_EQ(active(), "none");

    // A bar shown while the last one is leaving is shown at once.
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("third"), noteHidden("third"));
    EXPECT_EQ(active(), "third");
    // Finishes the leaving of the first bar: its block runs now, but the window has to stay
    // because the third bar is using it.
    kittest::drainMainQueue();
    EXPECT_NE(window(), nullptr);
    EXPECT_EQ(hidden, (std::vector<std::string>{"second", "first"}));
}

TEST_F(SnacksTest, WithTheQueueOnTheMostRecentWaitingBarComesNext) {
    KVBSnacks::setSnackBarsQueueEnabled(true);
    auto second = bar("second");
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("first"), noteHidden("first"));
    KVBSnacks::showSnackBarWithContentViewHideBlock(second, noteHidden("second (old block)"));
    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("third"), noteHidden("third"));
    // Showing a waiting bar again neither adds a second entry nor moves it forward. It replaces
    // the hide block: three bars remain, the third still comes before the second, and the old
    // block is not heard.
    KVBSnacks::showSnackBarWithContentViewHideBlock(second, noteHidden("second"));
    EXPECT_EQ(window()->snackBarContentViews().size(), 3u);
    EXPECT_TRUE(hidden.empty());

    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        // Noted before the hide, which clears the active bar; the drain then lets the next waiting
        // bar take over.
        order.push_back(active());
        KVBSnacks::hideActiveSnackBar();
        kittest::drainMainQueue();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_EQ(hidden, (std::vector<std::string>{"first", "third", "second"}));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(SnacksTest, TouchesOnTheBarHideItAndOthersReachTheScreenBelow) {
    int taps = 0;
    auto button =
        std::make_shared<platform::Button>(platform::Button::Type::System, Rect{0, 300, 375, 44});
    button->addTarget(
        nullptr, "tap", [&taps](const auto&) { ++taps; }, platform::ControlEvents::TouchUpInside);
    screen.root->addSubview(button);
    platform::TouchSynthesizer finger;

    // The point at y 75 lies below the bar and still hides it, so the area that answers touches
    // reaches a little further than the bar itself.
    struct Case {
        const char* name;
        Point at;
        bool swipe;
    } cases[] = {
        {"tap on the bar", {100, 30}, false},
        {"tap just below it", {100, 75}, false},
        {"swipe up on it", {100, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVBSnacks::showSnackBarWithContentView(bar("bar"));
        kittest::drainMainQueue();
        // The swipe goes up 100 points and is released at a speed of 1000 in the same direction.
        // Either gesture must find a taker, hence the check of the result.
        EXPECT_TRUE(c.swipe ? finger.pan(c.at, c.at + Point{0, -100}, {0, -1000})
                            : finger.tapAtPoint(c.at));
        EXPECT_EQ(active(), "none");
        kittest::drainMainQueue();
        EXPECT_EQ(window(), nullptr);
    }

    KVBSnacks::showSnackBarWithContentView(bar("bar"));
    // The button covers y 300 to 344. The tap must go through the bar's window, although that
    // window is in front, and must leave the bar up.
    EXPECT_TRUE(finger.tapAtPoint({100, 320}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(active(), "bar");
}

TEST_F(SnacksTest, HidingWithNothingOnScreenDoesNothing) {
    KVBSnacks::hideActiveSnackBar();
    EXPECT_EQ(window(), nullptr);

    KVBSnacks::showSnackBarWithContentViewHideBlock(bar("first"), noteHidden("first"));
    // Keeps the window alive after the presenter lets go of it, so that it can be asked to hide a
    // second time and be looked at afterwards.
    auto shown = window();
    KVBSnacks::hideActiveSnackBar();
    // The bar is already leaving; this second request must not run its hide block again.
    shown->hideActiveSnackBarView();
    kittest::drainMainQueue();
    EXPECT_EQ(hidden, std::vector<std::string>{"first"});
    EXPECT_TRUE(shown->isHidden());
}

TEST_F(SnacksTest, TheBarWindowAnswersRotationAsTheVisibleScreenDoes) {
    struct PortraitScreen : platform::ViewController {
        platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
            return platform::InterfaceOrientationMask::Portrait;
        }
    };
    auto portrait = std::make_shared<PortraitScreen>();
    auto appWindow = std::make_shared<platform::Window>();
    KVBSnacks::sharedInstance();
    appWindow->setRootViewController(portrait);
    appWindow->makeKeyAndVisible();
    KVBSnacks::showSnackBarWithContentView(bar("bar"));
    auto root = window()->rootViewController();
    // The window with the bar is in front now, yet the visible controller is still the one of the
    // app's window, and the bar's root controller repeats its answer.
    EXPECT_EQ(KVBSnacksViewController::visibleViewController(), portrait);
    EXPECT_EQ(root->supportedInterfaceOrientations(), platform::InterfaceOrientationMask::Portrait);
    // Takes the app's window off the screen, so that later tests do not find this controller as
    // the visible one.
    appWindow->setHidden(true);
}

// A bar that comes to rest at the very top lies over the navigation bar beneath: a tap on that
// screen's way back (the back button, or an item on the left) still reaches it, and a tap
// elsewhere on the bar is the bar's.
TEST_F(SnacksTest, ABarOverTheWayBackLetsATapOnItThrough) {
    // The presenter as it is, with its bars resting at the top of the screen.
    struct TopBars : KVBSnacks {
        double snacksWindowSnackBarTopInset(KVBSnacksWindow&) override { return 0; }
    };
    struct Case {
        const char* name;
        bool leftItem;
        bool tapTheWayBack;
    } cases[] = {
        {"the back button", false, true},
        {"an item on the left", true, true},
        {"the bar away from the way back", false, false},
    };
    KVBSnacks::sharedInstance();
    platform::TouchSynthesizer finger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_shared<platform::ViewController>();
        auto second = std::make_shared<platform::ViewController>();
        int leftTaps = 0;
        auto navigation = platform::NavigationController::createWithRootViewController(first);
        if (c.leftItem) {
            second->navigationItem()->setLeftBarButtonItem(platform::BarButtonItem::createWithTitle(
                "Close", platform::BarButtonItemStyle::Plain, nullptr,
                [&leftTaps](const auto&) { ++leftTaps; }));
        }
        auto appWindow = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
        appWindow->setRootViewController(navigation);
        appWindow->makeKeyAndVisible();
        // Puts a second screen on top, so that there is something to go back to and the bar has a
        // back button.
        navigation->pushViewController(second, false);
        appWindow->layoutIfNeeded();
        kittest::drainMainQueue();

        // The resting place is asked of the window's data source, so the case builds its own
        // window with this presenter instead of using the shared one.
        auto presenter = std::make_shared<TopBars>();
        auto snacks = KVBSnacksWindow::create({0, 0, 375, 667});
        snacks->setSnacksDatasource(presenter);
        snacks->makeKeyAndVisible();
        auto shown = bar("bar");
        // A bar may be shown without a hide block.
        snacks->showSnackBarWithContentViewHideBlock(shown, nullptr);
        kittest::drainMainQueue();

        const auto& navigationBar = navigation->navigationBar();
        std::shared_ptr<View> wayBack = navigationBar->backButton();
        // The item on the left takes the role of the back button, so its view is what the tap must
        // reach.
        if (c.leftItem) wayBack = second->navigationItem()->leftBarButtonItem()->view();
        ASSERT_TRUE(wayBack && wayBack->window());
        // Both frames are converted to window coordinates. The two windows have the same origin
        // and size, so the frames can be compared directly.
        const Rect wayBackFrame = wayBack->convertRectToView(wayBack->bounds(), nullptr);
        // Without an overlap the tap would reach the button whether or not the bar lets it
        // through, and the case would show nothing.
        ASSERT_TRUE(wayBackFrame.intersects(shown->convertRectToView(shown->bounds(), nullptr)))
            << "the bar does not lie over the way back";

        const Point at = c.tapTheWayBack ? wayBackFrame.center() : Point{300, 40};
        EXPECT_TRUE(finger.tapAtPoint(at));
        kittest::drainMainQueue();
        // An item on the left is judged by its own counter and does not pop the screen; the back
        // button is judged by the first controller being on top again.
        const bool wentBack = c.leftItem ? leftTaps == 1 : navigation->topViewController() == first;
        EXPECT_EQ(wentBack, c.tapTheWayBack);
        // A tap let through leaves the bar up, and a tap the bar keeps hides it, so the same flag
        // describes both outcomes.
        EXPECT_EQ(snacks->snackBarIsVisible(), c.tapTheWayBack);
        // Both windows go before the next case puts up its own pair.
        snacks->setHidden(true);
        appWindow->setHidden(true);
    }
}
