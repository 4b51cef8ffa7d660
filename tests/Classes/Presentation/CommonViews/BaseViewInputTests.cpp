/*
 * Puts a base view controller into a navigation window and checks what the user gets for
 * connection errors, empty content, the keyboard and information alerts. The fixture swaps in a
 * recording log service, and a manual clock drives the retry countdown. Tests move that clock and
 * then drain the main queue, because bars, callbacks and alerts settle there and not inside the
 * call that starts them. The snack bar machinery is a shared instance with static settings, so the
 * fixture resets those settings before a test and takes leftover bars down after it. The
 * placeholder view is also laid out alone, without a controller.
 */
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVNoConnectionSnackBar.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVPlaceholderView.h"

#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Kit/KVBSnacks/KVBSnacksWindow.h"
#include "Platform/Device/Application.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/Classes/Presentation/StatusBarCover.h"
#include "tests/Platform/Drawing/PixelProbe.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;
using presentationtest::NavigationWindow;

namespace {

// Supplies a screen name and overrides nothing else, so what the tests observe is the base
// controller's own behaviour.
class InputScreen : public QVBaseViewController {
public:
    std::string screenName() override { return "Input"; }
};

// A screen whose keyboard hooks replace the base ones without calling them.
class KeyboardOwningScreen : public InputScreen {
public:
    void keyboardWillShowWithFrame(const platform::Rect&) override {}
    void keyboardWillHide() override {}
};

// The constructor body runs once the screen is already in its window, and the destructor body runs
// while the clock, logs and events still exist. Bars taken down there can therefore still call
// back into the fixture.
class BaseViewInputTest : public testing::Test {
protected:
    BaseViewInputTest() {
        screen->crashlyticsErrorLogsService = logs;
        // Both settings are static, so a value set by an earlier test would otherwise carry over
        // into this one.
        KVBSnacks::setSnackBarsQueueEnabled(false);
        KVBSnacks::setSnackBarVisibilityDuration(KVBSnacks::kDefaultVisibilityDuration);
    }
    ~BaseViewInputTest() override {
        // Hiding one bar may leave the window up, so the loop repeats until the window is gone.
        // The limit of ten keeps a window that never closes from hanging the run.
        for (int i = 0; i < 10 && KVBSnacks::sharedInstance()->snacksWindow(); ++i) {
            KVBSnacks::hideActiveSnackBar();
            drainMainQueue();
        }
    }

    // Returns null both when no snack window is up and when the bar's content is of another type,
    // so a null check covers the two cases.
    std::shared_ptr<QVNoConnectionSnackBar> activeBar() {
        auto snacks = KVBSnacks::sharedInstance()->snacksWindow();
        if (!snacks) return nullptr;
        return std::dynamic_pointer_cast<QVNoConnectionSnackBar>(
            snacks->activeSnackBarContentView());
    }
    // The "no bar" text makes a text comparison fail with a readable message instead of
    // dereferencing null.
    std::string barText() {
        auto bar = activeBar();
        return bar ? bar->messageLabel()->text() : "no bar";
    }
    // The drain has to follow the clock step, so that main queue work set off by that step is
    // finished before the test looks at the result.
    void advance(double seconds) {
        clock.advance(seconds);
        drainMainQueue();
    }
    // Shows an error and lets the bar spring in.
    void showError(int64_t code = -1009) {
        // Both callbacks append to one list, so a test can check how often they ran, in which
        // order, and that one did not follow the other.
        screen->showConnectionErrorWithRetryBlockCancelBlock(
            QVError{"NSURLErrorDomain", code, {}}, [this] { events.push_back("retry"); },
            [this] { events.push_back("cancel"); });
        drainMainQueue();
    }
    void dismissBar() {
        KVBSnacks::hideActiveSnackBar();
        drainMainQueue();
    }

    // Members are built in this order and destroyed in reverse. The manual clock is thus in force
    // before the screen and window exist and outlives them.
    qvtest::ManualClockScope clock;
    std::shared_ptr<presentationtest::RecordingErrorLogsService> logs =
        std::make_shared<presentationtest::RecordingErrorLogsService>();
    std::shared_ptr<InputScreen> screen = std::make_shared<InputScreen>();
    // Initialised from screen, so it has to stay declared after it.
    NavigationWindow shown{screen};
    std::vector<std::string> events;
};

} // namespace

TEST_F(BaseViewInputTest, RetryDelaysGrowPerScreenAndStartAgainAfterASuccessfulLoad) {
    // No load succeeds between these errors, so the screen moves along its schedule: 3, 5 and 8
    // seconds. From the fourth error on the duration is 0, which means no automatic retry, and it
    // stays there instead of wrapping round to 3.
    std::vector<double> delays;
    for (int i = 0; i < 5; ++i) {
        showError();
        ASSERT_NE(activeBar(), nullptr);
        delays.push_back(activeBar()->retryDuration());
        dismissBar();
    }
    EXPECT_EQ(delays, (std::vector<double>{3, 5, 8, 0, 0}));

    // The position in the schedule belongs to the screen instance. This one starts at 3 although
    // the first screen has already used up its delays.
    auto other = std::make_shared<InputScreen>();
    other->showConnectionErrorWithRetryBlock(QVError{"NSURLErrorDomain", -1009, {}}, [] {});
    drainMainQueue();
    ASSERT_NE(activeBar(), nullptr);
    EXPECT_EQ(activeBar()->retryDuration(), 3);
    dismissBar();

    // Stands for the successful load: after it the next error gets the first delay again.
    screen->resetConnectionErrorRetrySchedule();
    showError();
    ASSERT_NE(activeBar(), nullptr);
    EXPECT_EQ(activeBar()->retryDuration(), 3);
}

TEST_F(BaseViewInputTest, TheCountdownRetriesByItselfAndACancelDoesNotFollowTheRetry) {
    showError();
    EXPECT_EQ(barText(), "Connection error. Try again in 3");
    EXPECT_FALSE(activeBar()->retryButton()->isHidden());
    advance(1);
    EXPECT_EQ(barText(), "Connection error. Try again in 2");
    advance(1);
    EXPECT_EQ(barText(), "Connection error. Try again in 1");
    EXPECT_TRUE(events.empty());
    // The third second brings the countdown to its end, and the further step leaves time for the
    // bar to go. The list then holds one "retry" and no "cancel", although the bar has closed.
    advance(1);
    advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"retry"}));
    EXPECT_EQ(KVBSnacks::sharedInstance()->snacksWindow(), nullptr);
    // The bar's text changed several times, but the error is logged once per showing and not once
    // per tick.
    ASSERT_EQ(logs->errors.size(), 1u);
    EXPECT_EQ(logs->infos[0], (std::map<std::string, std::string>{{"Event", "SHOW_SNACK_BANNER"}}));
}

TEST_F(BaseViewInputTest, ATapOnRetryStopsTheCountdownAndRetriesOnce) {
    showError();
    advance(1);
    // Tapped with two seconds left. The five seconds that follow run past the point where the
    // countdown would have ended, so a countdown still running would add a second "retry".
    activeBar()->retryButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    drainMainQueue();
    advance(5);
    EXPECT_EQ(events, (std::vector<std::string>{"retry"}));
    EXPECT_EQ(KVBSnacks::sharedInstance()->snacksWindow(), nullptr);
}

TEST_F(BaseViewInputTest, WithoutADelayTheBarReadsThePlainMessageAndGoesWithoutRetrying) {
    // Uses up the delays of 3, 5 and 8 seconds, so the next error gets 0.
    for (int i = 0; i < 3; ++i) {
        showError();
        dismissBar();
    }
    // Drops whatever the three dismissals recorded, so that the final check sees the fourth bar's
    // callbacks alone.
    events.clear();
    showError();
    EXPECT_EQ(barText(), "Connection error");
    // The button does not depend on the countdown: with a retry block given, the user can still
    // retry by hand.
    EXPECT_FALSE(activeBar()->retryButton()->isHidden());
    // Brackets the bar's lifetime: still up after 2 seconds, gone by 4. It closes with "cancel",
    // since nobody asked for a retry.
    advance(2);
    EXPECT_NE(activeBar(), nullptr);
    advance(1);
    advance(1);
    EXPECT_EQ(activeBar(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel"}));
}

// The bar lies over the status bar: none of the bar's time, carrier or battery is drawn on it.
TEST_F(BaseViewInputTest, TheErrorBarCoversTheStatusBar) {
    showError();
    auto bar = KVBSnacks::sharedInstance()->snacksWindow()->snackBarBackgroundView(*activeBar());
    ASSERT_TRUE(bar);
    const auto region = bar->convertRectToView(bar->bounds(), nullptr);
    // The bar has to reach into the status bar's area first. Without that overlap a count of zero
    // status bar pixels would prove nothing.
    ASSERT_LT(region.minY(), platform::Application::shared()->statusBarFrame().maxY());
    EXPECT_EQ(presentationtest::statusBarPixelsOver(region), 0);
}

TEST_F(BaseViewInputTest, WithoutARetryBlockTheBarHasNoButtonAndNoCountdown) {
    bool cancelled = false;
    // This is the screen's first error, which would otherwise get a 3 second countdown. The null
    // retry block alone turns off both the countdown and the button.
    screen->showConnectionErrorWithRetryBlockCancelBlock(QVError{"NSURLErrorDomain", -1009, {}},
                                                         nullptr, [&] { cancelled = true; });
    drainMainQueue();
    EXPECT_EQ(barText(), "Connection error");
    EXPECT_TRUE(activeBar()->retryButton()->isHidden());
    advance(4);
    advance(1);
    EXPECT_TRUE(cancelled);
}

TEST_F(BaseViewInputTest, ACancelledRequestLeavesScreenLogAndScheduleUntouched) {
    // In NSURLErrorDomain -999 reports a cancelled request. The call returns without a bar, a log
    // entry or either callback.
    showError(-999);
    EXPECT_EQ(KVBSnacks::sharedInstance()->snacksWindow(), nullptr);
    EXPECT_TRUE(logs->errors.empty());
    // The index is still empty, so the next real error would begin with the first delay and not
    // the second.
    EXPECT_EQ(screen->currentRetryDurationIndex(), std::nullopt);
    EXPECT_TRUE(events.empty());
}

TEST_F(BaseViewInputTest, ThePlaceholderIsMadeOnceAndKeepsClearOfTheKeyboard) {
    // Hiding before the first show must not create the view.
    screen->hidePlaceholder();
    EXPECT_EQ(screen->emptyPlaceholderView(), nullptr);
    screen->showPlaceholder();
    auto placeholder = screen->emptyPlaceholderView();
    screen->showPlaceholder();
    ASSERT_EQ(screen->emptyPlaceholderView(), placeholder);
    EXPECT_EQ(placeholder->alpha(), 1);
    // The last subview is drawn on top, so the placeholder covers the rest of the screen's
    // content.
    EXPECT_EQ(screen->view()->subviews().back(), placeholder);

    screen->setPlaceholderViewMargins({10, 20, 30, 40});
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    const platform::Rect bounds = screen->view()->bounds();
    // The margins read top 10, left 20, bottom 30, right 40. The origin is therefore (20, 10), the
    // width loses 20 + 40 = 60 and the height loses 10 + 30 = 40.
    EXPECT_EQ(placeholder->frame(),
              (platform::Rect{20, 10, bounds.size.width - 60, bounds.size.height - 40}));

    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(platform::UIKeyboardWillShowNotification, {}, nullptr,
                {{platform::UIKeyboardFrameEndUserInfoKey, platform::Rect{0, 451, 375, 216}}});
    // There is no setNeedsLayout here, so the keyboard handling has to ask for the new layout
    // itself.
    screen->view()->layoutIfNeeded();
    // The keyboard's 216 points replace the bottom margin of 30 and are not added to it: the
    // height loses 10 + 216 = 226.
    EXPECT_EQ(placeholder->frame(),
              (platform::Rect{20, 10, bounds.size.width - 60, bounds.size.height - 226}));
    center.post(platform::UIKeyboardWillHideNotification);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(placeholder->frame().size.height, bounds.size.height - 40);

    screen->hidePlaceholder();
    // Hiding keeps the view in the hierarchy, transparent and behind its siblings, ready for the
    // next show.
    EXPECT_EQ(placeholder->alpha(), 0);
    EXPECT_EQ(screen->view()->subviews().front(), placeholder);
}

TEST(BaseViewInput, AScreenThatOwnsTheKeyboardHooksLeavesThePlaceholderWhereItIs) {
    auto screen = std::make_shared<KeyboardOwningScreen>();
    NavigationWindow window(screen);
    screen->showPlaceholder();
    screen->view()->layoutIfNeeded();
    const platform::Rect before = screen->emptyPlaceholderView()->frame();
    platform::NotificationCenter::defaultCenter().post(
        platform::UIKeyboardWillShowNotification, {}, nullptr,
        {{platform::UIKeyboardFrameEndUserInfoKey, platform::Rect{0, 451, 375, 216}}});
    // Forces a fresh layout pass, so an unchanged frame means the keyboard was ignored and not
    // that layout was skipped.
    screen->view()->setNeedsLayout();
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->emptyPlaceholderView()->frame(), before);
}

TEST(PlaceholderView, LaysOutImageTitleAndButtonInACentredColumn) {
    // Missing parts fall back separately: no title gives "No content", while no image and no
    // action mean that those views are not created.
    auto plain = QVPlaceholderView::create(std::nullopt, std::nullopt, std::nullopt, nullptr);
    plain->setFrame({0, 0, 375, 600});
    plain->layoutIfNeeded();
    EXPECT_EQ(plain->titleLabel()->text(), "No content");
    // The gap above the title stays even without an image, as if an image of height 0 stood there.
    EXPECT_EQ(plain->titleLabel()->frame().origin.y, QVPlaceholderView::kImageGap);
    EXPECT_EQ(plain->actionButton(), nullptr);
    EXPECT_EQ(plain->imageView(), nullptr);
    EXPECT_LE(plain->containerView()->frame().size.width, 375 - 64);
    EXPECT_DOUBLE_EQ(plain->containerView()->center().y, 300);

    int taps = 0;
    auto withAction =
        QVPlaceholderView::create(platform::Image::withPixelSize(40, 30),
                                  std::string("Nothing here"), std::nullopt, [&] { ++taps; });
    withAction->setFrame({0, 0, 375, 600});
    withAction->layoutIfNeeded();
    ASSERT_NE(withAction->actionButton(), nullptr);
    EXPECT_EQ(withAction->actionButton()->titleForState(platform::ControlState::Normal), "RETRY");
    // The column adds up from the top: the title starts one kImageGap below the image, and the
    // button one kButtonGap below the title.
    EXPECT_EQ(withAction->titleLabel()->frame().origin.y,
              withAction->imageView()->frame().size.height + QVPlaceholderView::kImageGap);
    EXPECT_EQ(withAction->actionButton()->frame().origin.y,
              withAction->titleLabel()->frame().origin.y +
                  withAction->titleLabel()->frame().size.height + QVPlaceholderView::kButtonGap);
    withAction->actionButton()->sendActionsForControlEvents(platform::ControlEvents::TouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST(BaseViewInput, AnInformationAlertComesUpInAWindowOfItsOwnAndGoesWithIt) {
    auto screen = std::make_shared<InputScreen>();
    NavigationWindow window(screen);
    screen->showInfoAlertWithTitleMessage("Saved", "Your answer was sent.");
    drainMainQueue();
    auto alerts = platform::AlertController::presentedAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->title(), "Saved");
    EXPECT_EQ(alerts[0]->message(), "Your answer was sent.");
    ASSERT_EQ(alerts[0]->actions().size(), 1u);
    EXPECT_EQ(alerts[0]->actions()[0]->style(), platform::AlertActionStyle::Cancel);
    // Fetched while the alert is still up, so that the same window can be checked once the alert
    // has gone.
    auto alertWindow = alerts[0]->view()->window();
    ASSERT_NE(alertWindow, nullptr);
    EXPECT_EQ(alertWindow->windowLevel(), platform::Window::kLevelAlert);
    EXPECT_NE(alertWindow, window.window);

    EXPECT_TRUE(alerts[0]->tapActionWithTitle("OK"));
    drainMainQueue();
    EXPECT_TRUE(platform::AlertController::presentedAlerts().empty());
    // An alert window left visible would go on lying over the screen after the alert itself had
    // closed.
    EXPECT_TRUE(alertWindow->isHidden());
}
