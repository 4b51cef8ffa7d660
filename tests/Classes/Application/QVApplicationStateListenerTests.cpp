/*
 * Runs the application state listener against a simulated application and checks how it reacts to
 * lifecycle changes, sign-in, sign-out, chat screens and push callbacks. The fixture wires a real
 * listener and a real state storage to recording collaborators, a logger that writes to disk and
 * the shared crash reporter. A test moves the application or calls the listener directly, then
 * drains the call log, the event log or the breadcrumbs. A drain returns what was added since the
 * previous drain of the same kind, so the order of drains within a test matters.
 */
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/ApplicationStateListener/QVApplicationStateListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageServiceImplementation.h"
#include "Classes/Core/Utils/QVLogger/QVLogFile.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/SDK/CrashReporter.h"
#include "tests/Classes/Application/ShellRecorders.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {
namespace {

// Prefix of the rows that takeEvents writes itself. A listener event that began with this text
// would be filtered out along with them.
const std::string kStateListenerMarker = "state listener marker ";

// GoogleTest builds a new fixture for each test, so the listener, the state and the counters start
// fresh. The shared singletons and the directory on disk outlive a fixture, which is why the
// constructor clears them.
class ApplicationStateListener : public testing::Test {
protected:
    ApplicationStateListener() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        documents = TestEnvironment::home() / "state-listener" / test->name();
        // takeEvents reads the log file from its start, so rows left in this directory by an
        // earlier run would be counted as new events.
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        logger = std::make_shared<QVLogger>(documents);
        platform::Application::shared()->reset();
        platform::CrashReporter::shared()->reset();
        platform::CrashReporter::shared()->start();

        // The fixture keeps its own pointer to the same state, so a test can set state->authorized
        // directly and the listener sees it through the storage.
        storage->setApplicationState(state);
        listener->applicationStateStorage = storage;
        listener->pushNotificationsService = push;
        listener->notificationsCounter = counter;
        listener->persistentStorage = defaults;
        listener->setLogger(logger);
    }
    // The next test may belong to another fixture that does not reset these process-wide objects
    // itself.
    ~ApplicationStateListener() override {
        platform::Application::shared()->reset();
        platform::CrashReporter::shared()->reset();
    }

    // Empties the shared vector in place rather than replacing the pointer, so push and counter go
    // on appending to the list that the fixture reads.
    std::vector<std::string> takeLog() { return std::exchange(*log, {}); }
    // The events logged since the last call, oldest first.
    std::vector<std::string> takeEvents() {
        // The number keeps an older marker from ending the wait early: the second call waits for
        // number 2 even though number 1 is already in the file.
        const std::string marker = kStateListenerMarker + std::to_string(++markers);
        logger->logEventWithName(marker);
        std::vector<std::string> events;
        // The marker is logged last, so this relies on the logger keeping order: once the marker
        // is the newest row, the events before it have been written too. Each pass reads the whole
        // file again, hence the clear.
        EXPECT_TRUE(runMainLoopUntil([&] {
            std::optional<QVError> error;
            auto rows = QVLogFile(logger->filePath()).rows(error);
            events.clear();
            // The file is walked from its last row to its first so that the newest event ends up
            // at the back. Column 1 holds the event name, and the header row is recognised by its
            // first cell.
            for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
                if (row->size() > 1 && row->at(0) != "Timestamp") events.push_back(row->at(1));
            }
            return !events.empty() && events.back() == marker;
        }));
        // Markers are removed before counting, so seenEvents covers real events alone. After
        // launch the file holds App launched and marker 1, which leaves one event; after a resign
        // it also holds marker 2, still one event, and the slice from index 1 is empty.
        std::erase_if(events, [](const std::string& event) {
            return event.starts_with(kStateListenerMarker);
        });
        auto fresh =
            std::vector<std::string>(events.begin() + static_cast<long>(seenEvents), events.end());
        seenEvents = events.size();
        return fresh;
    }
    std::vector<std::string> takeBreadcrumbs() {
        // The crash reporter returns its whole list and nothing is cleared here, so the slice from
        // seenCrumbs picks out the new entries.
        auto crumbs = platform::CrashReporter::shared()->breadcrumbs();
        auto fresh =
            std::vector<std::string>(crumbs.begin() + static_cast<long>(seenCrumbs), crumbs.end());
        seenCrumbs = crumbs.size();
        return fresh;
    }

    std::filesystem::path documents;
    std::shared_ptr<QVLogger> logger;
    // This and seenCrumbs are positions in lists that must only grow during a test. Resetting the
    // crash reporter halfway would leave seenCrumbs beyond the end of the new list.
    size_t seenEvents = 0;
    int markers = 0;
    size_t seenCrumbs = 0;
    // Has to stay declared above push and counter: members are initialised in declaration order
    // and both take this pointer when they are built.
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingPushNotificationsService> push =
        std::make_shared<RecordingPushNotificationsService>(log, "push");
    std::shared_ptr<RecordingNotificationsCounter> counter =
        std::make_shared<RecordingNotificationsCounter>(log, "counter");
    std::shared_ptr<MemoryPersistentStorage> defaults = std::make_shared<MemoryPersistentStorage>();
    std::shared_ptr<QVApplicationState> state = std::make_shared<QVApplicationState>();
    std::shared_ptr<QVApplicationStateStorageServiceImplementation> storage =
        std::make_shared<QVApplicationStateStorageServiceImplementation>();
    std::shared_ptr<QVApplicationStateListenerServiceImplementation> listener =
        std::make_shared<QVApplicationStateListenerServiceImplementation>();
};

// Pushes come through the gateway only while signed in, with the prompt accepted and the
// application not active.
TEST_F(ApplicationStateListener, ThePushGatewayFollowsSignInPermissionAndActivity) {
    // An empty permission means the key is absent from the defaults, which is a different case
    // from a stored refusal of 0.
    struct Case {
        const char* name;
        bool authorized;
        std::optional<nlohmann::json> permission;
        std::vector<std::string> onActive;
        std::vector<std::string> onResign;
    };
    // The comparison is ordered, so the counter must be refreshed before the gateway is turned
    // off.
    const std::vector<std::string> activeSignedIn = {"counter.refresh",
                                                     "push.disablePushNotificationsReceiving"};
    const std::vector<std::string> enable = {"push.enablePushNotificationsReceiving"};
    // The number 1 and the flag true count as accepted; 0, a string and a missing key do not.
    // Signed in with 1, launch records refresh and disable, then resign records enable; with the
    // string, launch records the same two calls and resign records none.
    const std::vector<Case> cases = {
        {"signed out, accepted", false, 1, {}, {}},
        {"signed out, no answer", false, std::nullopt, {}, {}},
        {"signed in, no answer", true, std::nullopt, activeSignedIn, {}},
        {"signed in, refused", true, 0, activeSignedIn, {}},
        {"signed in, accepted", true, 1, activeSignedIn, enable},
        {"signed in, accepted as a flag", true, true, activeSignedIn, enable},
        {"signed in, a malformed answer", true, "yes", activeSignedIn, {}},
    };
    // Called once for the whole table, so the later cases also need the listener to go on
    // observing after application->reset().
    listener->configurate();
    auto application = platform::Application::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        application->reset();
        // Without this, an answer stored by one case would still be there for the next case that
        // expects none.
        defaults->values.clear();
        if (c.permission) defaults->values[QVPushNotificationsPermissionsKey] = *c.permission;
        state->authorized = c.authorized;
        ASSERT_TRUE(application->simulateLaunch());
        EXPECT_EQ(takeLog(), c.onActive);
        ASSERT_TRUE(application->simulateResignActive());
        EXPECT_EQ(takeLog(), c.onResign);
        // Enabling belongs to the resign step, so moving on to the background must not repeat it.
        ASSERT_TRUE(application->simulateEnterBackground());
        EXPECT_EQ(takeLog(), std::vector<std::string>{});
    }
}

TEST_F(ApplicationStateListener, EachMomentLeavesABreadcrumbAndItsEvent) {
    auto application = platform::Application::shared();
    ASSERT_TRUE(application->simulateLaunch());
    listener->configurate();
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"App launched"});
    // Drops whatever launch and configurate left behind, so the first step is compared with its
    // own breadcrumbs alone.
    takeBreadcrumbs();

    struct Step {
        const char* name;
        bool (platform::Application::*simulate)();
        std::vector<std::string> breadcrumbs;
        std::vector<std::string> events;
    };
    // The steps run on one application and each starts where the previous one ended. Terminate
    // starts from active, so it passes through resign and background first and leaves three
    // breadcrumbs but two events, as resigning logs none.
    const std::vector<Step> steps = {
        {"resign",
         &platform::Application::simulateResignActive,
         {"applicationWillResignActive"},
         {}},
        {"background",
         &platform::Application::simulateEnterBackground,
         {"applicationDidEnterBackground"},
         {"App did enter background"}},
        {"foreground and active",
         &platform::Application::simulateBecomeActive,
         {"applicationWillEnterForeground", "applicationDidBecomeActive"},
         {"App did become active"}},
        {"terminate",
         &platform::Application::simulateTerminate,
         {"applicationWillResignActive", "applicationDidEnterBackground",
          "applicationWillTerminate"},
         {"App did enter background", "App will terminate"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(((*application).*step.simulate)());
        auto crumbs = takeBreadcrumbs();
        // Must stop the test on a mismatch, because the loop below uses the index of crumbs to
        // read step.breadcrumbs.
        ASSERT_EQ(crumbs.size(), step.breadcrumbs.size());
        for (size_t i = 0; i < crumbs.size(); ++i) {
            const std::string& handler = step.breadcrumbs[i];
            // A breadcrumb names its handler at both ends, with a line number between them that is
            // left unchecked so that edits to the listener do not break the test.
            EXPECT_TRUE(crumbs[i].starts_with(handler + " line ")) << crumbs[i];
            EXPECT_TRUE(crumbs[i].ends_with(" $ " + handler)) << crumbs[i];
        }
        EXPECT_EQ(takeEvents(), step.events);
    }
    // Signed out the whole time: neither the counter nor the push service was asked.
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

TEST_F(ApplicationStateListener, SignInHandsOnAPendingPushAndSignOutOnlyClearsTheFlag) {
    listener->applicationBecomeAuthorized();
    EXPECT_TRUE(state->authorized);
    EXPECT_EQ(takeLog(),
              (std::vector<std::string>{"counter.refresh", "push.handlePendingPushNotifications"}));
    listener->applicationBecomeUnauthorized();
    EXPECT_FALSE(state->authorized);
    // The previous takeLog emptied the list, so an empty result means that signing out called
    // neither collaborator.
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

// The flag picks the field: false writes or clears activeChatID, true does the same for
// activeModalChatID. Closing the modal chat c-2 must therefore leave c-1 in place.
TEST_F(ApplicationStateListener, TheTwoChatFieldsFollowTheirOwnScreens) {
    listener->applicationOpenedChatWithUniqueIDModally("c-1", false);
    listener->applicationOpenedChatWithUniqueIDModally("c-2", true);
    EXPECT_EQ(state->activeChatID, "c-1");
    EXPECT_EQ(state->activeModalChatID, "c-2");
    listener->applicationClosedActiveChatModal(true);
    EXPECT_EQ(state->activeChatID, "c-1");
    EXPECT_FALSE(state->activeModalChatID);
    listener->applicationClosedActiveChatModal(false);
    EXPECT_FALSE(state->activeChatID);
}

// The recorder turns arguments into text, so the expected lines also prove what was passed on: the
// token, error code 7 and both payloads. The lambda does nothing but is still a callable, which is
// why the last entry ends in "with handler".
TEST_F(ApplicationStateListener, PushCallbacksGoToThePushService) {
    listener->applicationDidRegisterForRemoteNotificationsWithDeviceToken("tok");
    listener->applicationDidFailToRegisterForRemoteNotificationsWithError(QVError{"push", 7, {}});
    listener->applicationDidReceiveRemoteNotification({{"aps", 1}});
    listener->applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
        "bookmark_action", {{"data", 2}}, [] {});
    EXPECT_EQ(takeLog(), (std::vector<std::string>{
                             "push.handlePushRegistrationWithToken tok",
                             "push.handlePushRegistrationFailureWithError 7",
                             R"(push.handlePushNotification {"aps":1})",
                             R"(push.handleAction bookmark_action {"data":2} with handler)",
                         }));
}

// Once gone it hears nothing more.
TEST_F(ApplicationStateListener, ADestroyedListenerStopsObserving) {
    listener->configurate();
    // Signed in on purpose: a listener still observing would record a refresh and a disable at
    // launch, while a signed-out one would record nothing and prove nothing.
    state->authorized = true;
    // This has to release the last owner. If observing held a strong reference, the listener would
    // survive the reset and answer the launch below.
    listener.reset();
    ASSERT_TRUE(platform::Application::shared()->simulateLaunch());
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

} // namespace
} // namespace qvtest
