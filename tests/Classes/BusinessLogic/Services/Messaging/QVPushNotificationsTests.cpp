/*
 * Follows a push through the services in three forms: as an action chosen on it, as a notification
 * to be delivered, and as the device token that makes pushes possible. An action reaches its
 * subscribers together with a disposer, and the platform's completion handler runs once they have
 * finished. A notification or a discuss action that cannot be taken yet is held, one at a time,
 * until it is handled, replaced or dropped. The tests steer this through the shared application's
 * active or background state and the `authorized` flag of the application state.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVPushActionsSubscriber.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotification.h"
#include "Classes/BusinessLogic/Models/PushNotification/QVPushNotificationAppPayload.h"
#include "Classes/BusinessLogic/Models/State/QVApplicationState.h"
#include "Classes/BusinessLogic/Services/ApplicationStateStorage/QVApplicationStateStorageService.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/BookmarkPushActionHandler/QVBookmarkPushActionHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/DiscussPushActionHandler/QVDiscussPushActionHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/LinkService/QVLinkService.h"
#include "Classes/BusinessLogic/Services/PushActionsHandler/QVPushActionsHandlerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/PushNotifications/QVPushNotificationsServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageImplementation.h"
#include "Classes/Core/Utils/QVQueue/QVTaskDisposer.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/UserNotificationCategory.h"
#include "Platform/Foundation/JSON.h"
#include "tests/Classes/BusinessLogic/Services/Messaging/MessagingTestFixture.h"

#include <gtest/gtest.h>

namespace qvtest {
namespace {

// The category names the set of buttons shown with the push and matches the first category the
// service registers. Under "data", the objectID and type come back as item_id and item_type when a
// bookmark is posted.
nlohmann::json pushPayload(const std::string& objectID) {
    return {{"aps", {{"alert", "A new article"}, {"category", "bookmark_discuss"}}},
            {"data",
             {{"objectID", objectID},
              {"type", "NEWS"},
              {"discuss_deeplink", "https://members.example/discuss/" + objectID}}}};
}

// Starts each test with a launched application in the background and a signed-in member; a test
// that needs another state changes it itself.
class QVPushNotificationsTest : public MessagingTest {
protected:
    QVPushNotificationsTest() {
        auto application = platform::Application::shared();
        application->simulateLaunch();
        // Being in the background matters, because a push handled while the application is active
        // is dropped.
        application->simulateEnterBackground();
        applicationState()->authorized = true;
    }
    // Puts the application back to active, since that object outlives the fixture and later tests
    // would inherit the background state.
    ~QVPushNotificationsTest() override {
        applicationState()->authorized = false;
        platform::Application::shared()->simulateBecomeActive();
    }

    // Tests flip `authorized` on this object directly, which switches between a signed-in member
    // and none without a sign-in request.
    std::shared_ptr<QVApplicationState> applicationState() {
        return assembly->applicationStateStorage()->applicationState();
    }
    std::shared_ptr<QVPushNotification> push(const std::string& objectID) {
        return BaseObject::objectWithProperties<QVPushNotification>(pushPayload(objectID));
    }

    // Declared ahead of the two services below because their initialisers use it. The cast is
    // unchecked, so the fixture's `services` must really be this assembly.
    std::shared_ptr<QVServicesAssembly> assembly =
        std::static_pointer_cast<QVServicesAssembly>(services);
    std::shared_ptr<QVPushActionsHandlerServiceImplementation> actions =
        std::dynamic_pointer_cast<QVPushActionsHandlerServiceImplementation>(
            assembly->pushActionsHandler());
    std::shared_ptr<QVPushNotificationsServiceImplementation> pushes =
        std::dynamic_pointer_cast<QVPushNotificationsServiceImplementation>(
            assembly->pushNotificationsService());
};

// The platform's completion handler runs once, when the last subscriber finishes, however late;
// an action nobody takes completes at once.
TEST_F(QVPushNotificationsTest, AnActionCompletesWhenEverySubscriberHasFinished) {
    // Holding on to the disposers keeps the action running and lets the test choose the order in
    // which the subscribers finish.
    std::vector<std::shared_ptr<QVTaskDisposer>> held;
    std::vector<std::string> order;
    auto first = actions->subscribeForBookmarkActionsWithHandler([&](const auto&, const auto& d) {
        order.push_back("first");
        held.push_back(d);
    });
    // The returned subscription is not kept, yet the handler stays subscribed: it still hears "n3"
    // after the first one has been removed.
    actions->subscribeForBookmarkActionsWithHandler([&](const auto&, const auto& d) {
        order.push_back("second");
        held.push_back(d);
    });
    int completions = 0;
    actions->handleActionWithTypeForPushNotificationCompletionHandler(
        QVPushActionTypeBookmark, push("n1"), [&] { ++completions; });
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(actions->runningActionsCount(), 1u);
    // The later subscriber finishes first, leaving one of two outstanding and completions at 0.
    // Finishing held[0] brings it to 1, and finishing held[0] again must not count a second time.
    held[1]->finishTask();
    EXPECT_EQ(completions, 0);
    held[0]->finishTask();
    held[0]->finishTask();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(actions->runningActionsCount(), 0u);

    actions->handleActionWithTypeForPushNotificationCompletionHandler(7, push("n2"),
                                                                      [&] { ++completions; });
    EXPECT_EQ(completions, 2) << "nobody takes type 7";
    actions->unsubscribe(first);
    order.clear();
    actions->handleActionWithTypeForPushNotificationCompletionHandler(
        QVPushActionTypeBookmark, push("n3"), [&] { ++completions; });
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));
}

// Bookmark posts the pushed object once signed in; without any session it finishes unsent.
TEST_F(QVPushNotificationsTest, TheBookmarkActionPostsOnlyWithASession) {
    server.route("POST", "/api/v1/bookmarks/", 200, ok({{"id", "b1"}}));
    assembly->bookmarkPushActionHandler()->startListenPushActions();
    int completions = 0;
    pushes->handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        QVBookmarkActionKey, pushPayload("n1"), [&] { ++completions; });
    // The completion waits for the server's answer to the post, so the main loop has to run.
    ASSERT_TRUE(runMainLoopUntil([&] { return completions == 1; }));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->param("item_id"), "n1");
    EXPECT_EQ(server.lastRequest()->param("item_type"), "NEWS");

    ASSERT_FALSE(sessionStorage->resetCurrentSession());
    pushes->handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        QVBookmarkActionKey, pushPayload("n2"), [&] { ++completions; });
    // Checked without running the main loop: with no session the action has already completed when
    // the call returns.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(server.requestCount(), 1u) << "no tokenless bookmark";
}

// Discuss waits for a signed-in member; a newer one replaces it and the replaced one completes;
// sign-out drops a held one unopened.
TEST_F(QVPushNotificationsTest, DiscussWaitsForAMemberAndIsDroppedAtSignOut) {
    auto discuss = std::dynamic_pointer_cast<QVDiscussPushActionHandlerServiceImplementation>(
        assembly->discussPushActionHandler());
    discuss->startListenPushActions();
    // With no member signed in, a discuss action is held instead of opened.
    applicationState()->authorized = false;
    std::vector<int> completed;
    // Action 0 is held first, then action 1 takes its place, which completes 0. The completion
    // captures `action` by value because that of action 1 runs after the loop has ended.
    for (int action = 0; action < 2; ++action)
        pushes->handleActionWithIdentifierForRemoteNotificationCompletionHandler(
            QVDiscussActionKey, pushPayload("n" + std::to_string(action)),
            [&completed, action] { completed.push_back(action); });
    EXPECT_EQ(completed, std::vector<int>{0}) << "the replaced action completes at once";
    ASSERT_TRUE(discuss->pendingPushNotification());

    discuss->dropPendingActions();
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_FALSE(discuss->pendingPushNotification());
    // Nothing is held any more, so this must not complete action 1 a second time; the count stays
    // at 2.
    discuss->handlePendingActions();
    EXPECT_EQ(completed.size(), 2u);

    applicationState()->authorized = true;
    pushes->handleActionWithIdentifierForRemoteNotificationCompletionHandler(
        QVDiscussActionKey, pushPayload("n9"), [&] { completed.push_back(9); });
    EXPECT_EQ(completed.back(), 9) << "opened at once for a signed-in member";
}

// Pushes while active are dropped; one is held until a listener and a member can take it; sign-out
// drops the held one.
TEST_F(QVPushNotificationsTest, PushesAreHeldUntilSomeoneCanTakeThem) {
    auto payload = [](const std::string& id) {
        return std::make_shared<const nlohmann::json>(pushPayload(id));
    };
    platform::Application::shared()->simulateBecomeActive();
    pushes->handlePushNotification(payload("active"));
    EXPECT_FALSE(pushes->pendingPushNotification());
    platform::Application::shared()->simulateEnterBackground();

    // There is room for one held push: "second" replaces "first", and it alone is delivered below.
    pushes->handlePushNotification(payload("first"));
    pushes->handlePushNotification(payload("second"));
    ASSERT_TRUE(pushes->pendingPushNotification());
    std::vector<std::string> delivered;
    auto listener = pushes->addPushNotificationsWithHandler(
        [&](const auto& push) { delivered.push_back(push->appPayload->uniqueID.value_or("?")); });
    // Starts from a non-zero badge so that the reset to 0 on delivery can be seen.
    platform::Application::shared()->setApplicationIconBadgeNumber(4);
    pushes->handlePendingPushNotifications();
    EXPECT_EQ(delivered, std::vector<std::string>{"second"});
    EXPECT_EQ(platform::Application::shared()->applicationIconBadgeNumber(), 0);
    EXPECT_FALSE(pushes->pendingPushNotification());

    // The listener is still subscribed here, so it is the missing member that keeps this push
    // held.
    applicationState()->authorized = false;
    pushes->handlePushNotification(payload("for the last member"));
    ASSERT_TRUE(pushes->pendingPushNotification());
    pushes->unregisterFromPushNotifications();
    EXPECT_FALSE(pushes->pendingPushNotification());
    pushes->unsubscribe(listener);
}

// The token sits on the gateway of "notifications" from an enable to the next disable; a token
// delivered before any enable waits for one; sign-out removes it and forgets it.
TEST_F(QVPushNotificationsTest, TheTokenFollowsEnableAndDisable) {
    // The token is raw bytes, given with an explicit length; the gateway shows it as two hex
    // digits a byte, "deadbeef".
    const std::string token("\xde\xad\xbe\xef", 4);
    // A registration counts only if it has channels, so an entry left with an empty channel list
    // reads as removed.
    auto registered = [&] {
        auto registrations = pubsub->pushRegistrations();
        return !registrations.empty() && !registrations[0].channels.empty();
    };
    // The count belongs to the shared application and may include earlier tests, so the test
    // compares the increase.
    const int platformRegistrations =
        platform::Application::shared()->registerForRemoteNotificationsCount();
    pushes->handlePushRegistrationWithToken(token);
    // Gives an unwanted registration time to arrive before the test asserts that there is none.
    settle();
    EXPECT_TRUE(pubsub->pushRegistrations().empty()) << "no enable yet";

    pushes->enablePushNotificationsReceiving();
    EXPECT_EQ(platform::Application::shared()->registerForRemoteNotificationsCount(),
              platformRegistrations + 1);
    ASSERT_TRUE(runMainLoopUntil(registered));
    EXPECT_EQ(pubsub->pushRegistrations()[0].token, "deadbeef");
    // back() takes the settings requested last, as the application keeps those of earlier requests
    // too.
    const auto categories =
        platform::Application::shared()->requestedUserNotificationSettings().back().categories;
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].identifier, "bookmark_discuss");

    pushes->disablePushNotificationsReceiving();
    ASSERT_TRUE(runMainLoopUntil([&] { return !registered(); }));
    // No token is delivered again: the service kept it through the disable and puts the same one
    // back.
    pushes->enablePushNotificationsReceiving();
    ASSERT_TRUE(runMainLoopUntil(registered));

    pushes->unregisterFromPushNotifications();
    // The configuration is reset before the main loop runs again, and the removal from the gateway
    // must still go through. Unlike a disable, this also forgets the token.
    pubNub->resetConfiguration();
    ASSERT_TRUE(runMainLoopUntil([&] { return !registered(); }));
    EXPECT_FALSE(pushes->token());
    EXPECT_FALSE(pushes->didRegisterForPushNotifications());
}

} // namespace
} // namespace qvtest
