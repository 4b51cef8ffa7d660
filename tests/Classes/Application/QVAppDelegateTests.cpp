/*
 * Launches a simulated application and checks what its delegate does at launch, when a URL opens,
 * on a user activity and on push callbacks. The fixture wires a real delegate, configurator and
 * URL handler to recorders that append to one shared log, so the order of calls across services
 * can be compared as a list of strings. Tests launch first, empty the log where earlier entries
 * would disturb the result, and then drive the application through its simulate calls. The last
 * test uses no recorders: it lets the container fill the delegate and follows a launch URL through
 * the real router.
 */
#include "Classes/BusinessLogic/QVApplicationConfigurator.h"
#include "Classes/BusinessLogic/QVApplicationURLHandler.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkServiceImplementation.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/QVAppDelegate.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/Console.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "Platform/SDK/CrashReporter.h"
#include "Platform/SDK/GoogleSignInConfiguration.h"
#include "Platform/Storage/ManagedObjectStore.h"
#include "Platform/UI/DataDetectorTypes.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Application/ShellRecorders.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// The first push-action handler to start also notes which of the earlier steps had run.
class LaunchProbe final : public QVBookmarkPushActionHandlerService, public Recorder {
public:
    using Recorder::Recorder;
    // Each word is added only if its step has already taken effect, so a launch that starts the
    // handlers too early yields a shorter entry. With the store open but crash reporting not yet
    // started, for instance, the entry ends in " store google" and the comparison in the launch
    // test fails.
    void startListenPushActions() override {
        const bool store = platform::ManagedObjectStore::defaultStore() != nullptr;
        const bool crash = platform::CrashReporter::shared()->isStarted();
        const bool google = platform::GoogleSignInConfiguration::shared()->clientID() ==
                            "quovana-ios.apps.googleusercontent.com";
        record(std::string("startListenPushActions") + (store ? " store" : "") +
               (crash ? " crash" : "") + (google ? " google" : ""));
    }
    // Records nothing, so a stop of this handler leaves no trace in the log.
    void stopListen() override {}
};

// Wires the delegate by hand instead of through the container. The configurator, the URL handler
// and the delegate are the real classes; the services they call are recorders.
class AppDelegateLaunch : public testing::Test {
protected:
    AppDelegateLaunch() {
        // These objects are shared by the whole process. LaunchProbe reads three of them, so a
        // store, reporter or client ID left by an earlier test would make it report steps that
        // this launch had not done.
        platform::Application::shared()->reset();
        platform::GoogleSignInConfiguration::shared()->reset();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        auto configurator = std::make_shared<QVApplicationConfigurator>();
        configurator->pushNotificationsService = push;
        configurator->linkService = link;
        configurator->applicationStateListener = listener;
        configurator->bookmarkPushActionHandler = std::make_shared<LaunchProbe>(log, "bookmark");
        configurator->discussPushActionHandler =
            std::make_shared<RecordingDiscussPushActionHandler>(log, "discuss");
        auto urlHandler = std::make_shared<QVApplicationURLHandler>();
        // The configurator and the URL handler share one recorder, so a launch URL and a URL
        // opened later both appear as "link.handleURL" entries in the same log.
        urlHandler->linkService = link;
        delegate->applicationConfigurator = configurator;
        delegate->applicationURLHandler = urlHandler;
        delegate->applicationStateListener = listener;
        platform::Application::shared()->setDelegate(delegate);
    }
    ~AppDelegateLaunch() override {
        platform::Application::shared()->reset();
        platform::GoogleSignInConfiguration::shared()->reset();
        platform::CrashReporter::shared()->reset();
        platform::ManagedObjectStore::cleanUp();
        // Launching turns network monitoring on, so it has to be stopped here as well as the state
        // that the constructor resets.
        QVReachability::stopMonitoring();
    }

    // Hands over the entries and leaves the shared vector empty but in place, so the recorders,
    // which hold the same pointer, go on writing to it.
    std::vector<std::string> takeLog() { return std::exchange(*log, {}); }

    // Must stay above the recorders: members are initialised in declaration order, and the
    // initialisers below pass this pointer on.
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingPushNotificationsService> push =
        std::make_shared<RecordingPushNotificationsService>(log, "push");
    std::shared_ptr<RecordingLinkService> link =
        std::make_shared<RecordingLinkService>(log, "link");
    std::shared_ptr<RecordingStateListener> listener =
        std::make_shared<RecordingStateListener>(log, "listener");
    std::shared_ptr<QVAppDelegate> delegate = std::make_shared<QVAppDelegate>();
};

TEST_F(AppDelegateLaunch, TheLaunchSequenceRunsInItsOrder) {
    // The platform opens a launch URL once more after the launch; the router then holds the one
    // pending URL it held already.
    struct Case {
        const char* name;
        platform::LaunchOptions options;
        std::string url;
        std::string push;
        // Entries expected after "listener.configurate", which ends the launch sequence itself.
        std::vector<std::string> afterLaunch;
    };
    platform::LaunchOptions withURL;
    withURL.url = platform::URL::parse("https://www.quovana.com/news/n-1/");
    platform::LaunchOptions withPush;
    withPush.remoteNotification =
        std::make_shared<const nlohmann::json>(nlohmann::json{{"data", {{"chatId", "c-1"}}}});
    const std::vector<Case> cases = {
        {"plain", {}, "none", "none", {}},
        {"link",
         withURL,
         "https://www.quovana.com/news/n-1/",
         "none",
         {"link.handleURL https://www.quovana.com/news/n-1/"}},
        {"push", withPush, "none", R"({"data":{"chatId":"c-1"}})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Application::shared()->reset();
        platform::Application::shared()->setDelegate(delegate);
        // Drops whatever the previous case or the new setup logged, so the comparison below covers
        // this launch alone.
        takeLog();
        ASSERT_TRUE(platform::Application::shared()->simulateLaunch(c.options));
        // The router and the push service are called even when the launch brings nothing, and then
        // log "none". The plain case therefore gives five entries, while the link case gives six:
        // its URL appears once inside the sequence and again at the end.
        std::vector<std::string> expected = {
            "bookmark.startListenPushActions store crash google",
            "discuss.startListenPushActions",
            "link.handleURL " + c.url,
            "push.handlePushNotification " + c.push,
            "listener.configurate",
        };
        expected.insert(expected.end(), c.afterLaunch.begin(), c.afterLaunch.end());
        EXPECT_EQ(takeLog(), expected);
        EXPECT_TRUE(platform::ReachabilityMonitor::shared()->isMonitoring());
        EXPECT_EQ(platform::ManagedObjectStore::defaultStorePath()->filename(), "Quovana.sqlite");
    }
}

TEST_F(AppDelegateLaunch, ALinkTappedInATextOpensThroughTheApplication) {
    platform::Application::shared()->reset();
    platform::Application::shared()->setDelegate(delegate);
    ASSERT_TRUE(platform::Application::shared()->simulateLaunch({}));
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto text = std::make_shared<platform::TextView>(platform::Rect{0, 0, 375, 100});
    // The text is plain, with no link set on it, so the tap depends on the detector finding the
    // URL in a text that cannot be edited.
    text->setEditable(false);
    text->setDataDetectorTypes(platform::DataDetectorTypes::All);
    text->setText("https://quovana.example/a");
    window->addSubview(text);
    window->makeKeyAndVisible();
    // Layout has to be done before the tap, because the point (20, 14) is meant to land on the
    // first line of the text, at the window's top left corner.
    window->layoutIfNeeded();
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapAtPoint({20, 14}));
    ASSERT_EQ(platform::Application::shared()->requestedURLs().size(), 1u);
    EXPECT_EQ(platform::Application::shared()->requestedURLs()[0].absoluteString(),
              "https://quovana.example/a");
    window->setHidden(true);
    // The link opener is static and would outlast this test, so an empty one is put in its place.
    platform::TextView::setLinkOpener({});
}

TEST_F(AppDelegateLaunch, AFailedGoogleConfigurationIsOnlyWrittenToTheConsole) {
    // Set before the launch, since the launch is what runs the Google configuration.
    platform::GoogleSignInConfiguration::shared()->scriptServicesContextError(
        QVError{platform::kGoogleServicesErrorDomain, -1, {}});
    std::vector<std::string> lines;
    auto token = platform::Console::observers().addObserver(
        [&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(platform::Application::shared()->simulateLaunch());
    // The observer writes to a local vector by reference, so it is removed before the first ASSERT
    // that could leave the test early. For the same reason the launch above is checked with
    // EXPECT.
    platform::Console::observers().removeObserver(token);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the error text may vary.
    EXPECT_EQ(
        lines[0].rfind("[GOOGLE SIGN IN CONFIGURATION ERROR] Error Domain=com.google.services", 0),
        0u);
    EXPECT_EQ(platform::GoogleSignInConfiguration::shared()->clientID(),
              "quovana-ios.apps.googleusercontent.com");
    EXPECT_EQ(log->back(), "listener.configurate");
}

TEST_F(AppDelegateLaunch, OpenedURLsGoToGoogleFirstThenToTheRouter) {
    ASSERT_TRUE(platform::Application::shared()->simulateLaunch());
    struct Case {
        const char* url;
        bool handled;
        bool routerAsked;
    };
    // Google claims a URL by its scheme and not by its path: "/news/n-1/" under the application's
    // own Google scheme is handled without the router seeing it. The same kind of scheme with
    // another client's name falls through to the router, which refuses it. The two flags are
    // separate because a URL can reach the router and still be refused.
    const std::vector<Case> cases = {
        {"com.googleusercontent.apps.quovana-ios:/oauth2callback?code=1", true, false},
        {"com.googleusercontent.apps.quovana-ios:/news/n-1/", true, false},
        {"https://www.quovana.com/news/n-1/", true, true},
        {"https://www.quovana.com/unknown/", false, true},
        {"com.googleusercontent.apps.someone-else:/oauth2callback", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        takeLog();
        auto url = platform::URL::parse(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(platform::Application::shared()->simulateOpenURL(*url, "com.apple.mobilesafari"),
                  c.handled);
        // Compares the whole entry, so the router must also receive the URL unchanged.
        EXPECT_EQ(std::ranges::count(*log, "link.handleURL " + url->absoluteString()),
                  c.routerAsked ? 1 : 0);
    }
}

TEST_F(AppDelegateLaunch, AUserActivityIsTheRoutersAndNeverRestores) {
    ASSERT_TRUE(platform::Application::shared()->simulateLaunch());
    takeLog();
    int restorations = 0;
    auto restore = [&](const auto&) { ++restorations; };
    platform::UserActivity accepted{platform::NSUserActivityTypeBrowsingWeb,
                                    platform::URL::parse("https://www.quovana.com/news/n-2/")};
    platform::UserActivity refused{platform::NSUserActivityTypeBrowsingWeb,
                                   platform::URL::parse("https://www.quovana.com/other/")};
    platform::UserActivity withoutURL{platform::NSUserActivityTypeBrowsingWeb, std::nullopt};
    EXPECT_TRUE(platform::Application::shared()->simulateContinueUserActivity(accepted, restore));
    EXPECT_FALSE(platform::Application::shared()->simulateContinueUserActivity(refused, restore));
    EXPECT_FALSE(
        platform::Application::shared()->simulateContinueUserActivity(withoutURL, restore));
    EXPECT_EQ(restorations, 0);
    // An activity without a URL is still passed to the router, and it is the router's refusal that
    // makes the result false.
    EXPECT_EQ(std::ranges::count(*log, "link.handleURL none"), 1);
}

TEST_F(AppDelegateLaunch, PushCallbacksReachTheStateListener) {
    auto application = platform::Application::shared();
    ASSERT_TRUE(application->simulateLaunch());
    takeLog();
    application->setRemoteNotificationsDeviceToken("tok");
    application->registerForRemoteNotifications();
    // The outcome of a registration arrives through the main loop, not during the call, so the
    // test waits for its entry before it scripts the failure.
    ASSERT_TRUE(runMainLoopUntil([&] { return !log->empty(); }));
    application->setRemoteNotificationsRegistrationError(QVError{"push", 3010, {}});
    application->registerForRemoteNotifications();
    // The first registration's entry is still in the log, so the second outcome brings the size to
    // 2.
    ASSERT_TRUE(runMainLoopUntil([&] { return log->size() == 2; }));
    EXPECT_TRUE(application->simulateReceiveRemoteNotification({{"aps", {{"alert", "hi"}}}}));
    bool completed = false;
    EXPECT_TRUE(application->simulateRemoteNotificationAction("discuss_action", {{"data", 1}},
                                                              [&] { completed = true; }));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "listener.didRegister tok",
                             "listener.didFailToRegister 3010",
                             R"(listener.didReceive {"aps":{"alert":"hi"}})",
                             R"(listener.handleAction discuss_action {"data":1})",
                         }));
    // The returned true does not mean that the action has finished: the completion has not run by
    // this point.
    EXPECT_FALSE(completed);
}

// The process starts as the application does: the container prepares the delegate when it is set.
TEST(ApplicationContainer, BuildsTheDelegateThroughTheRegistryBeforeTheLaunch) {
    platform::Application::shared()->reset();
    // Has to come before setDelegate, because the new delegate starts without collaborators and
    // receives them when it is set.
    QVApplicationContainer::install();
    auto delegate = std::make_shared<QVAppDelegate>();
    platform::Application::shared()->setDelegate(delegate);

    ASSERT_TRUE(QVApplicationContainer::container());
    ASSERT_TRUE(delegate->applicationConfigurator);
    ASSERT_TRUE(delegate->applicationURLHandler);
    ASSERT_TRUE(delegate->applicationStateListener);
    ASSERT_TRUE(delegate->window);
    EXPECT_TRUE(delegate->window->isKeyWindow());
    auto services = QVApplicationContainer::container()->assembly<QVServicesAssembly>();
    // These checks compare pointers, not contents. With two separate link services, the launch URL
    // could be pending in one while the routes were registered in the other, and the link would
    // never open.
    EXPECT_EQ(delegate->applicationConfigurator->linkService,
              delegate->applicationURLHandler->linkService);
    EXPECT_EQ(delegate->applicationConfigurator->linkService, services->linkServiceSingleton());
    EXPECT_EQ(delegate->applicationConfigurator->applicationStateListener,
              delegate->applicationStateListener);
    EXPECT_EQ(delegate->applicationStateListener, services->applicationStateListener());

    platform::LaunchOptions options;
    options.url = platform::URL::parse("https://www.quovana.com/news/n-3/");
    EXPECT_TRUE(platform::Application::shared()->simulateLaunch(options));
    // The pending URL and the route registration are read through the concrete class, so the cast
    // also proves that the container supplied the real router.
    auto router = std::dynamic_pointer_cast<QVLinkServiceImplementation>(
        delegate->applicationURLHandler->linkService);
    ASSERT_TRUE(router);
    EXPECT_EQ(router->pendingURL(), options.url);
    // A URL from a foreign host is refused and must not displace the pending launch link.
    EXPECT_FALSE(platform::Application::shared()->simulateOpenURL(
        *platform::URL::parse("https://evil.example/news/n-4/")));
    EXPECT_EQ(router->pendingURL(), options.url);

    // Once the routes exist the launch link opens once.
    std::vector<std::string> opened;
    // The pattern is matched against the path. For "/news/n-3/" the group stops at the next slash
    // and captures "n-3", which is item 0 of the captures, so the list holds groups and not the
    // whole match.
    router->registerRegexWithHandler("^/news/([^/]+)", [&](const auto& captures, const auto&) {
        opened.push_back(captures.at(0));
    });
    router->handlePendingURLs();
    // A single entry shows that the link opened once although the platform delivered it twice, at
    // the launch and after it.
    EXPECT_EQ(opened, std::vector<std::string>{"n-3"});
    EXPECT_FALSE(router->pendingURL());

    // There is no fixture here, so the test takes down by hand what it set up, including the
    // container, before another test sets a delegate of its own.
    delegate->window->setHidden(true);
    platform::Application::shared()->reset();
    QVApplicationContainer::reset();
    platform::CrashReporter::shared()->reset();
    platform::ManagedObjectStore::cleanUp();
    QVReachability::stopMonitoring();
}

} // namespace
} // namespace qvtest
