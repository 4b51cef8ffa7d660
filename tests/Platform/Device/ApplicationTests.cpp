/*
 * Drives the shared Application through simulated launches, state changes, links, notifications
 * and windows, and checks what its delegate and observers hear. RecordingDelegate and the
 * fixture's observers write to one log, so a single comparison covers both the calls and their
 * order. Tests usually simulate an event, take the log, and compare it with the full expected
 * list. Registration answers arrive through the main loop, so those tests run it before checking.
 * The application and window stack outlive each test, so the fixture resets the one and tests hide
 * the windows they show.
 */
#include "Platform/Device/Application.h"
#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/Screen.h"
#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::Application;
using platform::ApplicationDelegate;
using platform::ApplicationState;
using platform::LaunchOptions;
using platform::URL;
using platform::UserActivity;
using platform::UserNotificationSettings;

namespace {

const char* stateName(ApplicationState state) {
    switch (state) {
    case ApplicationState::Active:
        return "active";
    case ApplicationState::Inactive:
        return "inactive";
    case ApplicationState::Background:
        return "background";
    }
    // Reached only by a value outside the three enumerators, and keeps every path returning a
    // string.
    return "?";
}

// Dereferences the parse result without checking it, so pass only text that is known to parse.
URL url(const char* text) {
    return *URL::parse(text);
}

// Writes every callback, with the state the application reports during it, into one log shared
// with the notification observers, so the test sees the order of both.
class RecordingDelegate : public ApplicationDelegate {
public:
    explicit RecordingDelegate(std::vector<std::string>& log) : log_(log) {}

    // The two answers below are returned as they stand; a test changes them before the event to
    // play a delegate that declines.
    bool finishLaunching = true;
    bool openURLAnswer = true;
    LaunchOptions launchOptions;
    std::string sourceApplication;
    std::vector<nlohmann::json> receivedPayloads;
    std::vector<std::string> deviceTokens;
    std::vector<QVError> registrationErrors;
    std::vector<UserNotificationSettings> settings;

    bool applicationDidFinishLaunchingWithOptions(Application& application,
                                                  const LaunchOptions& options) override {
        record("didFinishLaunching", application);
        launchOptions = options;
        return finishLaunching;
    }
    void applicationDidBecomeActive(Application& application) override {
        record("didBecomeActive", application);
    }
    void applicationWillResignActive(Application& application) override {
        record("willResignActive", application);
    }
    void applicationDidEnterBackground(Application& application) override {
        record("didEnterBackground", application);
    }
    void applicationWillEnterForeground(Application& application) override {
        record("willEnterForeground", application);
    }
    void applicationWillTerminate(Application& application) override {
        record("willTerminate", application);
    }
    bool applicationOpenURLSourceApplicationAnnotation(Application& application, const URL& url,
                                                       const std::string& source,
                                                       const std::any&) override {
        // The URL goes into the log entry, while the source application is kept apart, so log
        // comparisons do not depend on it.
        record("openURL " + url.absoluteString(), application);
        sourceApplication = source;
        return openURLAnswer;
    }
    bool applicationContinueUserActivityRestorationHandler(Application& application,
                                                           const UserActivity& activity,
                                                           RestorationHandler) override {
        record("continueUserActivity", application);
        // Answers true only for an activity with a web page URL, which lets a test get both
        // results without a setting.
        return activity.webpageURL.has_value();
    }
    void applicationDidReceiveRemoteNotification(Application& application,
                                                 const nlohmann::json& payload) override {
        record("didReceiveRemoteNotification", application);
        receivedPayloads.push_back(payload);
    }
    // The registration callbacks fill their own lists and write nothing to the log, so they never
    // disturb a comparison of life-cycle events.
    void applicationDidRegisterUserNotificationSettings(
        Application&, const UserNotificationSettings& granted) override {
        settings.push_back(granted);
    }
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        Application&, const std::string& deviceToken) override {
        deviceTokens.push_back(deviceToken);
    }
    void
    applicationDidFailToRegisterForRemoteNotificationsWithError(Application&,
                                                                const QVError& error) override {
        registrationErrors.push_back(error);
    }

private:
    // Reads the state during the callback, so an entry shows whether the change had already
    // happened: "didEnterBackground (background)" means that it had.
    void record(const std::string& event, Application& application) {
        log_.push_back(event + " (" + stateName(application.applicationState()) + ")");
    }

    // A reference to the fixture's log, which must outlive the delegate's last callback.
    std::vector<std::string>& log_;
};

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        // The application is one shared object, so whatever an earlier test left in it is cleared
        // before this test's delegate goes in.
        app->reset();
        app->setDelegate(delegate);
        for (const char* name : {platform::UIApplicationDidFinishLaunchingNotification,
                                 platform::UIApplicationDidBecomeActiveNotification,
                                 platform::UIApplicationWillResignActiveNotification,
                                 platform::UIApplicationDidEnterBackgroundNotification,
                                 platform::UIApplicationWillEnterForegroundNotification,
                                 platform::UIApplicationWillTerminateNotification,
                                 platform::UIApplicationDidChangeStatusBarFrameNotification}) {
            // No sender is given, so the observer itself checks that the application is the one
            // that posted.
            observers.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& notification) {
                    EXPECT_EQ(notification.sender, app.get());
                    log.push_back(notification.name);
                }));
        }
    }
    void TearDown() override {
        app->reset();
        // The screen size that a test may set lives in ApplicationInfo, also shared, and would
        // otherwise carry over into the next test.
        platform::ApplicationInfo::shared()->reset();
    }

    // Returns the entries and leaves the log empty, so each comparison covers only what happened
    // since the previous call.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::shared_ptr<Application> app = Application::shared();
    // Has to be declared before delegate, whose initialiser binds a reference to it.
    std::vector<std::string> log;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>(log);
    std::vector<std::shared_ptr<platform::NotificationObserver>> observers;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(ApplicationTest, LifeCycleCallsTheDelegateThenPostsInThePlatformOrder) {
    EXPECT_EQ(app->applicationState(), ApplicationState::Inactive);
    EXPECT_TRUE(app->simulateLaunch());
    EXPECT_EQ(takeLog(),
              (Log{"didFinishLaunching (inactive)", "UIApplicationDidFinishLaunchingNotification",
                   "didBecomeActive (active)", "UIApplicationDidBecomeActiveNotification"}));

    // The home button.
    EXPECT_TRUE(app->simulateEnterBackground());
    // On the way out, the delegate hears willResignActive while the state is still active, but
    // didEnterBackground only after it has changed.
    EXPECT_EQ(
        takeLog(),
        (Log{"willResignActive (active)", "UIApplicationWillResignActiveNotification",
             "didEnterBackground (background)", "UIApplicationDidEnterBackgroundNotification"}));
    EXPECT_EQ(app->applicationState(), ApplicationState::Background);

    // Back to the application.
    EXPECT_TRUE(app->simulateBecomeActive());
    // Coming back, willEnterForeground is still reported in the background state, and the state is
    // active by the time of didBecomeActive.
    EXPECT_EQ(
        takeLog(),
        (Log{"willEnterForeground (background)", "UIApplicationWillEnterForegroundNotification",
             "didBecomeActive (active)", "UIApplicationDidBecomeActiveNotification"}));

    // A call comes in and is declined.
    EXPECT_TRUE(app->simulateResignActive());
    EXPECT_EQ(app->applicationState(), ApplicationState::Inactive);
    EXPECT_TRUE(app->simulateBecomeActive());
    // The interruption never reached the background, so no foreground or background entries appear
    // between the two pairs.
    EXPECT_EQ(takeLog(),
              (Log{"willResignActive (active)", "UIApplicationWillResignActiveNotification",
                   "didBecomeActive (active)", "UIApplicationDidBecomeActiveNotification"}));

    // Being asked for the state it is in already changes nothing.
    EXPECT_TRUE(app->simulateBecomeActive());
    EXPECT_TRUE(takeLog().empty());

    EXPECT_TRUE(app->simulateTerminate());
    // Termination from the active state goes through resigning and entering the background first,
    // so code that saves in either callback still runs.
    EXPECT_EQ(takeLog(),
              (Log{"willResignActive (active)", "UIApplicationWillResignActiveNotification",
                   "didEnterBackground (background)", "UIApplicationDidEnterBackgroundNotification",
                   "willTerminate (background)", "UIApplicationWillTerminateNotification"}));
}

TEST_F(ApplicationTest, RefusesEventsOutsideItsRun) {
    // Nothing has been launched yet, so each call must return false and leave no trace in the log.
    EXPECT_FALSE(app->simulateBecomeActive());
    EXPECT_FALSE(app->simulateEnterBackground());
    EXPECT_FALSE(app->simulateTerminate());
    EXPECT_FALSE(app->simulateRemoteNotificationAction("bookmark_action", {}));
    EXPECT_TRUE(takeLog().empty());

    ASSERT_TRUE(app->simulateLaunch());
    EXPECT_FALSE(app->simulateLaunch());
    ASSERT_TRUE(app->simulateTerminate());
    // Drops the entries of the launch and termination, so the empty log checked below speaks only
    // for the refused events.
    takeLog();
    EXPECT_FALSE(app->simulateBecomeActive());
    EXPECT_FALSE(app->simulateOpenURL(url("quovana:///PROFILE/prof_1")));
    EXPECT_FALSE(app->simulateOpenRemoteNotification({{"aps", {}}}));
    EXPECT_TRUE(takeLog().empty());
    // Termination leaves the application in the background state, and the refused events do not
    // move it.
    EXPECT_EQ(app->applicationState(), ApplicationState::Background);
}

TEST_F(ApplicationTest, ALaunchWithoutADelegateStillRuns) {
    app->setDelegate({});
    EXPECT_TRUE(app->simulateLaunch());
    EXPECT_EQ(app->applicationState(), ApplicationState::Active);
    // The delegate's answer is the result of opening a URL, so with no delegate the answer is
    // false.
    EXPECT_FALSE(app->simulateOpenURL(url("quovana:///FEED")));
}

TEST_F(ApplicationTest, OpenedURLReachesTheDelegateBeforeItBecomesActive) {
    // Cold: the URL comes in the launch options and again through the open-URL callback.
    EXPECT_TRUE(app->simulateOpenURL(url("quovana:///PROFILE/prof_1"), "com.apple.mobilesafari"));
    EXPECT_EQ(takeLog(),
              (Log{"didFinishLaunching (inactive)", "UIApplicationDidFinishLaunchingNotification",
                   "openURL quovana:///PROFILE/prof_1 (inactive)", "didBecomeActive (active)",
                   "UIApplicationDidBecomeActiveNotification"}));
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(delegate->launchOptions.url);
    EXPECT_EQ(delegate->launchOptions.url->absoluteString(), "quovana:///PROFILE/prof_1");
    EXPECT_EQ(delegate->launchOptions.sourceApplication, "com.apple.mobilesafari");
    EXPECT_EQ(delegate->sourceApplication, "com.apple.mobilesafari");

    // Warm, from the background; the delegate's answer is the result.
    app->simulateEnterBackground();
    // Throws away the entries for entering the background, leaving the log to the warm opening.
    takeLog();
    delegate->openURLAnswer = false;
    EXPECT_FALSE(app->simulateOpenURL(url("quovana:///FEED")));
    // The URL arrives after the foreground notification and before activation, hence the inactive
    // state. The delegate's refusal changes the result but not the sequence: the application still
    // becomes active.
    EXPECT_EQ(takeLog(), (Log{"willEnterForeground (background)",
                              "UIApplicationWillEnterForegroundNotification",
                              "openURL quovana:///FEED (inactive)", "didBecomeActive (active)",
                              "UIApplicationDidBecomeActiveNotification"}));
}

TEST_F(ApplicationTest, ALaunchTheDelegateDeclinesDoesNotOpenTheURL) {
    delegate->finishLaunching = false;
    LaunchOptions options;
    options.url = url("quovana:///FEED");
    // The false comes from the delegate's answer to the launch. The log below has no openURL
    // entry, though the options carried a URL, and the application still becomes active.
    EXPECT_FALSE(app->simulateLaunch(options));
    EXPECT_EQ(takeLog(),
              (Log{"didFinishLaunching (inactive)", "UIApplicationDidFinishLaunchingNotification",
                   "didBecomeActive (active)", "UIApplicationDidBecomeActiveNotification"}));
}

TEST_F(ApplicationTest, UserActivityIsHandedOverOnceActive) {
    UserActivity activity{platform::NSUserActivityTypeBrowsingWeb, url("https://quovana.com/n/1")};
    EXPECT_TRUE(app->simulateContinueUserActivity(activity));
    // The application was not running, so this call also launched it. Only the last entry is
    // checked: the activity comes after the launch events, unlike a URL, which comes before
    // activation.
    EXPECT_EQ(takeLog().back(), "continueUserActivity (active)");
    // With no web page URL the delegate answers false, and that answer is passed back.
    EXPECT_FALSE(app->simulateContinueUserActivity({platform::NSUserActivityTypeBrowsingWeb, {}}));
}

TEST_F(ApplicationTest, RemoteNotificationsReachTheApplicationAsThePlatformDeliversThem) {
    // Braced pairs whose first element is a string become JSON objects, so this has an "aps"
    // object and a "data" object.
    const nlohmann::json push = {{"aps", {{"alert", "Hi"}}}, {"data", {{"chat_id", "c1"}}}};

    // Tapped while not running: only the launch options carry it.
    EXPECT_TRUE(app->simulateOpenRemoteNotification(push));
    ASSERT_TRUE(delegate->launchOptions.remoteNotification);
    EXPECT_EQ(*delegate->launchOptions.remoteNotification, push);
    // A cold launch does not repeat the payload through the callback, so a delegate that reads
    // only the callback would miss this tap.
    EXPECT_TRUE(delegate->receivedPayloads.empty());
    takeLog();

    // Arriving while active: heard at once.
    EXPECT_TRUE(app->simulateReceiveRemoteNotification(push));
    EXPECT_EQ(takeLog(), (Log{"didReceiveRemoteNotification (active)"}));

    // Tapped while active, in the notification centre pulled down over it: handed over inactive.
    EXPECT_TRUE(app->simulateOpenRemoteNotification(push));
    EXPECT_EQ(takeLog(),
              (Log{"willResignActive (active)", "UIApplicationWillResignActiveNotification",
                   "didReceiveRemoteNotification (inactive)", "didBecomeActive (active)",
                   "UIApplicationDidBecomeActiveNotification"}));

    // Arriving in the background: the system shows it; the application hears nothing.
    app->simulateEnterBackground();
    takeLog();
    EXPECT_FALSE(app->simulateReceiveRemoteNotification(push));
    EXPECT_TRUE(takeLog().empty());

    // Tapped in the background: handed over while still inactive.
    EXPECT_TRUE(app->simulateOpenRemoteNotification(push));
    EXPECT_EQ(takeLog(), (Log{"willEnterForeground (background)",
                              "UIApplicationWillEnterForegroundNotification",
                              "didReceiveRemoteNotification (inactive)", "didBecomeActive (active)",
                              "UIApplicationDidBecomeActiveNotification"}));
    // Three copies: the arrival while active, the tap while active, and the tap from the
    // background. The cold launch and the arrival in the background added none.
    EXPECT_EQ(delegate->receivedPayloads, (std::vector<nlohmann::json>{push, push, push}));
}

TEST_F(ApplicationTest, ANotificationActionCompletesEvenWhenTheDelegateIgnoresIt) {
    ASSERT_TRUE(app->simulateLaunch());
    int completions = 0;
    // RecordingDelegate does not override the action callback, so the completion has to run
    // without its help.
    EXPECT_TRUE(app->simulateRemoteNotificationAction("bookmark_action", {{"aps", {}}},
                                                      [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    app->setDelegate({});
    EXPECT_TRUE(app->simulateRemoteNotificationAction("discuss_action", {{"aps", {}}},
                                                      [&] { ++completions; }));
    // One more than before, so the completion ran exactly once for the call without a delegate as
    // well.
    EXPECT_EQ(completions, 2);
}

TEST_F(ApplicationTest, NotificationRegistrationAnswersOnTheNextTurn) {
    UserNotificationSettings wanted;
    // The types are bit flags, combined to ask for alerts and badges in one request.
    wanted.types = UserNotificationSettings::TypeAlert | UserNotificationSettings::TypeBadge;
    wanted.categories.push_back({"bookmark", {{"bookmark_action", "Bookmark"}}, {}});
    app->registerUserNotificationSettings(wanted);
    app->registerForRemoteNotifications();
    // Nothing may be answered inside the registering calls themselves; a caller can finish its
    // setup before the delegate hears back.
    EXPECT_TRUE(delegate->settings.empty());
    EXPECT_TRUE(delegate->deviceTokens.empty());
    EXPECT_FALSE(app->isRegisteredForRemoteNotifications());

    // Waiting for the token is enough for both answers, since the settings were requested first
    // and are checked straight after.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !delegate->deviceTokens.empty(); }));
    EXPECT_EQ(delegate->settings, (std::vector<UserNotificationSettings>{wanted}));
    EXPECT_EQ(app->currentUserNotificationSettings(), wanted);
    EXPECT_EQ(delegate->deviceTokens.front().size(), 32u);
    EXPECT_TRUE(app->isRegisteredForRemoteNotifications());
    EXPECT_EQ(app->registerForRemoteNotificationsCount(), 1);

    // The member refuses notifications; the device cannot reach the push service.
    app->setUserNotificationsAllowed(false);
    app->setRemoteNotificationsRegistrationError({"NSCocoaErrorDomain", 3010, {}});
    app->registerUserNotificationSettings(wanted);
    app->registerForRemoteNotifications();
    // Watches the errors, because deviceTokens still holds the first round's token and would end
    // the wait at once.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !delegate->registrationErrors.empty(); }));
    // A refusal empties the granted types but keeps the categories that were asked for.
    EXPECT_EQ(delegate->settings.back().types, UserNotificationSettings::TypeNone);
    EXPECT_EQ(delegate->settings.back().categories, wanted.categories);
    EXPECT_EQ(delegate->registrationErrors.front().code, 3010);
    // Both requests are recorded, the refused one included, so this list shows what was asked for
    // and not what was granted.
    EXPECT_EQ(app->requestedUserNotificationSettings().size(), 2u);
}

TEST_F(ApplicationTest, ResetDropsAnswersStillOnTheirWay) {
    app->setRemoteNotificationsDeviceToken("token");
    app->registerForRemoteNotifications();
    // Comes between the request and the turn of the loop that would have delivered its answer.
    app->reset();
    // The delegate is set again so that a late answer would have somewhere to go; without it, the
    // empty token list would prove nothing.
    app->setDelegate(delegate);
    platform::RunLoop::main().runPending();
    EXPECT_TRUE(delegate->deviceTokens.empty());
    EXPECT_FALSE(app->isRegisteredForRemoteNotifications());
}

TEST_F(ApplicationTest, OpenURLRecordsEveryRequestAndOpensKnownSchemes) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Covers an upper-case scheme, which opens like its lower-case form, and the application's own
    // scheme, which does not open unless a test allows it.
    const Case cases[] = {
        {platform::UIApplicationOpenSettingsURLString, true},
        {"mailto:support@quovana.com", true},
        {"https://quovana.com/terms", true},
        {"HTTP://quovana.com/", true},
        {"tel:+15551234", true},
        {"quovana:///FEED", false},
        {"ftp://example.com/file", false},
    };
    std::vector<URL> expected;
    for (const auto& c : cases) {
        const URL u = url(c.url);
        EXPECT_EQ(app->canOpenURL(u), c.opens) << c.url;
        EXPECT_EQ(app->openURL(u), c.opens) << c.url;
        // Added whether or not the URL opens, so all seven are expected in order. There is one
        // entry each, although canOpenURL was asked too: asking does not count as a request.
        expected.push_back(u);
    }
    EXPECT_EQ(app->requestedURLs(), expected);

    app->setCanOpenURLScheme("mailto", false);
    // Registered with a capital letter and then matched against a lower-case URL, so case does not
    // matter in this setting either.
    app->setCanOpenURLScheme("Quovana", true);
    EXPECT_FALSE(app->canOpenURL(url("mailto:support@quovana.com")));
    EXPECT_TRUE(app->canOpenURL(url("quovana:///FEED")));
}

// A mail link brings the mail composer up over the top screen of the application's windows, not
// over a window above them (a snack bar's); with no mail app, nothing comes up.
TEST_F(ApplicationTest, AMailLinkBringsTheComposerUpOverTheTopScreen) {
    auto screen = std::make_shared<platform::ViewController>();
    auto shown = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    shown->setRootViewController(screen);
    shown->makeKeyAndVisible();
    auto above = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 80});
    // One level above the status bar puts this window over the other, and it is also the last to
    // be made key. A composer placed by window order or key status would therefore come up on the
    // wrong screen.
    above->setWindowLevel(platform::Window::kLevelStatusBar + 1);
    above->setRootViewController(std::make_shared<platform::ViewController>());
    above->makeKeyAndVisible();

    app->setCanOpenURLScheme("mailto", false);
    // The refused link comes first, while the screen has nothing presented, so a composer brought
    // up by mistake would be noticed.
    EXPECT_FALSE(app->openURL(url("mailto:support@quovana.com")));
    EXPECT_FALSE(screen->presentedViewController());
    app->setCanOpenURLScheme("mailto", true);
    EXPECT_TRUE(app->openURL(url("mailto:support@quovana.com?subject=Hello")));
    // The cast gives null both when nothing is presented and when it is some other controller, so
    // one check covers both.
    auto composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
        screen->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->mail().subject, "Hello");
    EXPECT_FALSE(above->rootViewController()->presentedViewController());
    EXPECT_TRUE(app->openURL(url("https://quovana.com/")));
    // A web link opens without replacing or dismissing the composer already on the screen.
    EXPECT_EQ(screen->presentedViewController(), composer);
    composer->dismissViewControllerAnimated(false);
    // Windows belong to a stack shared by the whole process, so both are hidden and the queued
    // work is run before the next test.
    above->setHidden(true);
    shown->setHidden(true);
    qvtest::runMainQueueUntilEmpty();
}

TEST_F(ApplicationTest, StatusBarFramePostsItsChanges) {
    EXPECT_EQ(app->statusBarFrame(), (platform::Rect{0, 0, 375, 20}));
    app->setStatusBarHidden(true);
    EXPECT_EQ(app->statusBarFrame(), platform::Rect::zero());
    app->setStatusBarHidden(true);
    // Three calls were made or checked, yet only one change is posted: hiding a bar that is
    // already hidden leaves the frame at zero.
    EXPECT_EQ(takeLog(), (Log{"UIApplicationDidChangeStatusBarFrameNotification"}));

    app->setStatusBarHidden(false);
    app->simulateStatusBarHeight(40);
    EXPECT_EQ(app->statusBarFrame(), (platform::Rect{0, 0, 375, 40}));
    // Two changes: showing the bar takes its height from 0 to 20, and the simulated height takes
    // it from 20 to 40.
    EXPECT_EQ(takeLog().size(), 2u);
}

TEST_F(ApplicationTest, StatusBarStyleFollowsTheControllerOnTop) {
    class Dark : public platform::ViewController {
    public:
        platform::StatusBarStyle preferredStatusBarStyle() const override {
            return platform::StatusBarStyle::LightContent;
        }
    };
    // With no window on screen there is no controller to ask, and the default style is reported.
    EXPECT_EQ(app->statusBarStyle(), platform::StatusBarStyle::Default);
    auto window = std::make_shared<platform::Window>();
    auto root = std::make_shared<Dark>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    EXPECT_EQ(app->statusBarStyle(), platform::StatusBarStyle::LightContent);

    root->presentViewController(std::make_shared<platform::ViewController>(), false);
    // The plain controller presented over root now decides, so root's light style no longer
    // applies.
    EXPECT_EQ(app->statusBarStyle(), platform::StatusBarStyle::Default);
    window->setHidden(true);
}

TEST_F(ApplicationTest, ScreenAndWindowsComeFromThePlatformLayer) {
    platform::ApplicationInfo::shared()->setScreen(320, 568, 2);
    // The bounds are in points: with a scale of 2 they stay 320 by 568 and are not doubled.
    EXPECT_EQ(platform::Screen::mainScreen()->bounds(), (platform::Rect{0, 0, 320, 568}));
    EXPECT_EQ(platform::Screen::mainScreen()->scale(), 2);

    auto window = std::make_shared<platform::Window>();
    window->makeKeyAndVisible();
    EXPECT_EQ(app->keyWindow(), window);
    // Expects exactly one window, so it relies on other tests having hidden theirs.
    EXPECT_EQ(app->windows(), (std::vector<std::shared_ptr<platform::Window>>{window}));
    window->setHidden(true);

    app->beginIgnoringInteractionEvents();
    // Started through the application and seen in the window stack, so both report the same state.
    EXPECT_TRUE(platform::WindowStack::shared().isIgnoringInteractionEvents());
    app->endIgnoringInteractionEvents();
    EXPECT_FALSE(app->isIgnoringInteractionEvents());
}
