/*
 * Puts screens derived from the base view controller through appearing, being covered, keyboard
 * notices, the edge swipe and presenting other controllers. Small subclasses record the hooks or
 * supply a screen name, and a recording analytics service keeps the calls made by the interactor.
 * Most tests show a root screen in a navigation window and then push, pop or present; the main
 * queue is drained after each such step, before the result is read. Keyboard notices go through
 * the shared notification centre, so they reach a screen only while it is observing.
 */
#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"

#include "Classes/Presentation/Modules/Analytics/QVAnalyticsInteractor.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/SDK/VideoPlayerViewController.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/ImageRenderingMode.h"
#include "Platform/UI/InteractivePopGestureRecognizer.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/ScrollViewPanGestureRecognizer.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using presentationtest::drainMainQueue;
using presentationtest::NavigationWindow;

namespace {

// A screen that records the hooks the base class calls, in order.
class HookedScreen : public QVBaseViewController {
public:
    std::vector<std::string> events;

    void viewWillAppearInitially() override {
        // Written before the notice is posted, so that the "didHide" which the post sets off comes
        // right behind it in the list.
        events.push_back("willAppearInitially");
        // The keyboard observers are already in place when this hook runs.
        platform::NotificationCenter::defaultCenter().post(platform::UIKeyboardDidHideNotification);
    }
    void viewDidAppearInitially() override { events.push_back("didAppearInitially"); }
    void keyboardWillShowWithFrame(const platform::Rect& frame) override {
        // std::to_string prints a double with six decimals, so a height of 216 is recorded as
        // "216.000000".
        events.push_back("willShow " + std::to_string(frame.size.height));
    }
    void keyboardWillHide() override { events.push_back("willHide"); }
    void keyboardDidHide() override { events.push_back("didHide"); }
};

class NamedScreen : public QVBaseViewController {
public:
    std::string screenName() override { return "Feed"; }
};

// Overrides nothing, so the base class has to find a name by itself; the class name is the very
// label the test expects.
class UnnamedScreen : public QVBaseViewController {};

// Wires the recording service into an actual interactor, so the tests see what finally reaches the
// service and not merely what the screen asked for.
std::shared_ptr<QVAnalyticsInteractor>
interactorWith(const std::shared_ptr<presentationtest::RecordingAnalyticsService>& service) {
    auto interactor = std::make_shared<QVAnalyticsInteractor>();
    interactor->analyticsService = service;
    return interactor;
}

size_t countOf(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<size_t>(std::count(events.begin(), events.end(), event));
}

} // namespace

TEST(BaseViewController, ShowsABackButtonOnlyAboveTheRootAndPopsWithIt) {
    auto root = std::make_shared<NamedScreen>();
    NavigationWindow screen(root);
    EXPECT_EQ(root->navigationItem()->leftBarButtonItem(), nullptr);

    auto second = std::make_shared<NamedScreen>();
    screen.navigation->pushViewController(second, false);
    drainMainQueue();
    auto back = second->navigationItem()->leftBarButtonItem();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->style(), platform::BarButtonItemStyle::Plain);
    // A button without an image is accepted; template rendering is checked only when there is one.
    if (back->image()) {
        EXPECT_EQ(back->image()->renderingMode(), platform::ImageRenderingMode::AlwaysTemplate);
    }
    back->sendAction();
    drainMainQueue();
    // One controller left means that the button's action popped the second screen and stopped at
    // the root.
    EXPECT_EQ(screen.navigation->viewControllers().size(), 1u);
}

TEST(BaseViewController, ReportsEveryAppearanceAndRunsTheFirstAppearanceHooksOnce) {
    auto service = std::make_shared<presentationtest::RecordingAnalyticsService>();
    auto root = std::make_shared<HookedScreen>();
    root->setTitle("Hooked");
    // Set before the window exists, because showing the root there is its first appearance and has
    // to be reported as well.
    root->analyticsOutput = interactorWith(service);
    NavigationWindow screen(root);
    // Each round covers the root and uncovers it again, so with the first display it appears 1 + 2
    // = 3 times.
    for (int round = 0; round < 2; ++round) {
        screen.navigation->pushViewController(std::make_shared<NamedScreen>(), false);
        drainMainQueue();
        screen.navigation->popViewControllerAnimated(false);
        drainMainQueue();
    }
    EXPECT_EQ(countOf(root->events, "willAppearInitially"), 1u);
    EXPECT_EQ(countOf(root->events, "didAppearInitially"), 1u);
    ASSERT_GE(root->events.size(), 2u);
    EXPECT_EQ(root->events[0], "willAppearInitially");
    // The hook itself posts this notice, so finding it in second place proves that the observers
    // were registered before the hook ran.
    EXPECT_EQ(root->events[1], "didHide");

    std::vector<std::string> entered;
    for (const auto& call : service->calls) {
        if (call.kind == "screen") entered.push_back(*call.label);
    }
    // Three appearances of the root; the pushed screens have no analytics output.
    EXPECT_EQ(entered, (std::vector<std::string>{"Hooked", "Hooked", "Hooked"}));
    // Three appearances with two calls each, the screen entry and then a numeric event, make six.
    ASSERT_EQ(service->calls.size(), 6u);
    EXPECT_EQ(service->calls[1].kind, "numeric");
    EXPECT_EQ(service->calls[1].type, QVUIActionTypeEnterScreen);
}

TEST(BaseViewController, AScreenWithoutANameReportsItsTitleOrItsClass) {
    auto service = std::make_shared<presentationtest::RecordingAnalyticsService>();
    auto root = std::make_shared<UnnamedScreen>();
    root->analyticsOutput = interactorWith(service);
    NavigationWindow screen(root);
    ASSERT_FALSE(service->calls.empty());
    // No title is set yet when the window shows the screen, so the report falls back to the class
    // name.
    EXPECT_EQ(service->calls[0].label, "UnnamedScreen");
    root->setTitle("Titled");
    // Asked again after the title is set, the name follows it: the title takes precedence over the
    // class and is not fixed at the first report.
    EXPECT_EQ(root->screenName(), "Titled");
}

TEST(BaseViewController, HearsTheKeyboardOnlyWhileOnDisplay) {
    auto root = std::make_shared<HookedScreen>();
    NavigationWindow screen(root);
    // Drops the entries from the first appearance, leaving only the answers to the posts below.
    root->events.clear();
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(platform::UIKeyboardWillShowNotification, {}, nullptr,
                {{platform::UIKeyboardFrameEndUserInfoKey, platform::Rect{0, 451, 375, 216}}});
    // Without a frame in the user info the hook still runs and gets a rectangle of height 0.
    center.post(platform::UIKeyboardWillShowNotification);
    center.post(platform::UIKeyboardWillHideNotification);
    center.post(platform::UIKeyboardDidHideNotification);
    EXPECT_EQ(root->events, (std::vector<std::string>{"willShow 216.000000", "willShow 0.000000",
                                                      "willHide", "didHide"}));

    screen.navigation->pushViewController(std::make_shared<NamedScreen>(), false);
    drainMainQueue();
    // Cleared after the push, so the check concerns only notices posted while another screen
    // covers the root.
    root->events.clear();
    center.post(platform::UIKeyboardWillShowNotification);
    center.post(platform::UIKeyboardWillHideNotification);
    EXPECT_TRUE(root->events.empty());
}

TEST(BaseViewController, TheEdgeSwipeBeginsOnlyWhereAllowedAndReachesOnlyTheScreen) {
    auto root = std::make_shared<NamedScreen>();
    NavigationWindow screen(root);
    auto second = std::make_shared<NamedScreen>();
    screen.navigation->pushViewController(second, false);
    drainMainQueue();
    auto gesture = screen.navigation->interactivePopGestureRecognizer();
    std::shared_ptr<platform::GestureRecognizer> pop = gesture;
    // The cast picks out the delegate base of the screen before comparing, since with several
    // bases its address can differ from that of the whole object.
    EXPECT_EQ(gesture->delegate().get(),
              static_cast<platform::GestureRecognizerDelegate*>(second.get()));
    // The flag is off by default, so the swipe is refused until a screen opts in.
    EXPECT_FALSE(second->gestureRecognizerShouldBegin(pop));
    second->interactivePopEnabled = true;
    EXPECT_TRUE(second->gestureRecognizerShouldBegin(pop));
    EXPECT_TRUE(
        second->gestureRecognizerShouldBegin(std::make_shared<platform::TapGestureRecognizer>()));

    // A pair led by an ordinary tap recognizer is refused, even against a scroll view's pan. With
    // the edge swipe as the first argument the answer turns to yes.
    const auto tap = std::make_shared<platform::TapGestureRecognizer>();
    EXPECT_FALSE(second->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        tap, std::make_shared<platform::PanGestureRecognizer>()));
    EXPECT_FALSE(second->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        tap, std::make_shared<platform::ScrollViewPanGestureRecognizer>()));
    EXPECT_TRUE(second->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        pop, std::make_shared<platform::TapGestureRecognizer>()));
}

TEST(BaseViewController, TheShareSheetNeverOffersAirDropOrCopying) {
    auto root = std::make_shared<NamedScreen>();
    NavigationWindow screen(root);
    root->showShareDialogWithProviders({std::string("https://example.invalid/item")});
    drainMainQueue();
    auto sheet = std::dynamic_pointer_cast<platform::ActivityViewController>(
        root->presentedViewController());
    // The cast gives null if nothing, or something other than a share sheet, was presented; the
    // test stops here before using it.
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_FALSE(sheet->offersActivityType(platform::UIActivityTypeAirDrop));
    EXPECT_FALSE(sheet->offersActivityType(platform::UIActivityTypeCopyToPasteboard));
    // The counter-check: a sheet that offered nothing at all would pass the two lines above but
    // fail here.
    EXPECT_TRUE(sheet->offersActivityType("UIActivityTypeMail"));
}

TEST(BaseViewController, PlaysAVideoFullScreenWithTheIdentifierOfItsLink) {
    auto root = std::make_shared<NamedScreen>();
    NavigationWindow screen(root);
    root->showYoutubeVideoPlayerWithURL(
        *platform::URL::parse("https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=3"));
    drainMainQueue();
    auto player = std::dynamic_pointer_cast<platform::VideoPlayerViewController>(
        root->presentedViewController());
    ASSERT_NE(player, nullptr);
    // The identifier ends at the "&", so "t=3" is not part of it.
    EXPECT_EQ(player->videoIdentifier(), "dQw4w9WgXcQ");
}

TEST(BaseViewController, IsPortraitOnly) {
    NamedScreen screen;
    EXPECT_EQ(screen.supportedInterfaceOrientations(),
              platform::InterfaceOrientationMask::Portrait);
    // Autorotation stays allowed; it is the mask above that limits the screen to portrait.
    EXPECT_TRUE(screen.shouldAutorotate());
}
