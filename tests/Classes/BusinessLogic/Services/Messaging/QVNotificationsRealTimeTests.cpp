/*
 * Runs the notification services against two loopback servers: a REST server that hands out the
 * messenger configuration, and a publish/subscribe server that accepts the keys named in it. A
 * typical test routes a configuration, starts the listener or subscribes through the PubNub
 * wrapper, waits on the main loop until the client is polling, then publishes and compares what
 * handlers, storage and counter received. The wait has to come before the publication, because a
 * message sent while the client is still connecting may not reach it. Other tests end or delay a
 * subscription while its configuration is outstanding, and the last one checks the choice of
 * origin without a client.
 */
#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"
#include "Classes/BusinessLogic/Services/NotificationsCounter/QVNotificationsCounterServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsListener/QVNotificationsListenerServiceImplementation.h"
#include "Classes/BusinessLogic/Services/NotificationsStorage/QVNotificationsStorageService.h"
#include "Classes/BusinessLogic/Services/PubNub/QVPubNubServiceImplementation.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageServiceImplementation.h"
#include "Platform/Device/Application.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/PubSub/PubSubConfiguration.h"
#include "Platform/Net/URLError.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Classes/BusinessLogic/Services/ContentServicesTestFixture.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qvtest {
namespace {

// The server's options and the routed configuration both take this constant, so the client's
// subscribe path matches what the server expects.
constexpr const char* kRealTimeSubscribeKey = "sub-c-notifications";
constexpr const char* kRealTimeConfigurationPath = "/api/v1/settings/all-configs/";

using RealTimeNotifications = std::vector<std::shared_ptr<QVNotification>>;

// The `actionable` flag decides the route: false makes a list notification, true a feed one. The
// related object's id is derived from the notification's own, so "n1" relates to "about-n1" and a
// test can tell the two apart in the storage.
nlohmann::json realTimeNotification(const std::string& uniqueID, bool actionable) {
    return {{"id", uniqueID},
            {"is_read", false},
            {"is_actionable", actionable},
            {"related_to", {{"unique_id", "about-" + uniqueID}, {"type", "EVENT"}}}};
}

std::vector<std::string> idsOfRealTime(const RealTimeNotifications& notifications) {
    std::vector<std::string> ids;
    // A notification without an id shows up as "?", so it fails a comparison visibly instead of
    // shortening the list.
    for (const auto& notification : notifications)
        ids.push_back(notification->uniqueID.value_or("?"));
    return ids;
}

// The registry's notification services, the REST server handing out the messenger
// configuration, and the publish/subscribe service on loopback, which only the configuration's
// auth key may use.
class QVNotificationsRealTimeTest : public ContentServicesTest {
protected:
    QVNotificationsRealTimeTest() {
        qvserver::PubSubServerOptions options;
        options.subscribeKey = kRealTimeSubscribeKey;
        options.publishKey = "pub-c-server-only";
        pubsub = std::make_unique<qvserver::PubSubServer>(options);
        // The server has to be running before the configuration is routed, because
        // routeMessengerConfiguration copies its origin into the answer's body.
        EXPECT_GT(pubsub->start(), 0);
        // Both keys are admitted from the start, since one test signs in member 7 and then member
        // 8 on the same server.
        pubsub->setAuthKeys({"auth-7", "auth-8"});
        routeMessengerConfiguration("7");
        // The application object is shared by the whole process, so a badge left by an earlier
        // test could otherwise satisfy a wait for the count.
        platform::Application::shared()->setApplicationIconBadgeNumber(0);
    }
    ~QVNotificationsRealTimeTest() override {
        // The listener and the client let go first, while the server they talk to is still there;
        // stopping the server comes after.
        listener->stopListen();
        pubNub->resetConfiguration();
        pubsub->stop();
        // The client's heartbeat waits on the main loop's timers.
        platform::RunLoop::main().cancelAllTimers();
    }

    // Member `member`'s keys and channels; the service answers at the configured origin.
    void routeMessengerConfiguration(const std::string& member,
                                     std::shared_ptr<LoopbackServer::Gate> gate = nullptr) {
        LoopbackServer::Answer answer;
        // With a gate the answer is held back until the test opens it, which leaves the fetch in
        // flight for as long as the test needs.
        answer.gate = std::move(gate);
        // Member "7" gets the key "auth-7", the uuid "7-device" and the channels "notifications-7"
        // and "cg-messages-7". The keys of the "channels" object are the names services subscribe
        // by; the values are the real channels.
        answer.body = envelope(true, {{"messenger_config",
                                       {{"keys",
                                         {{"subscribeKey", kRealTimeSubscribeKey},
                                          {"apiKey", "auth-" + member},
                                          {"uuid", member + "-device"},
                                          {"origin", pubsub->origin()}}},
                                        {"channels",
                                         {{"notifications", "notifications-" + member},
                                          {"messages", "cg-messages-" + member}}}}}});
        server.route("POST", kRealTimeConfigurationPath, answer);
    }

    // True once the client's long poll on the channel is running, so a publication reaches it.
    bool waitForLongPollOn(const std::string& channel, const std::string& uuid) {
        // A subscribe request with a timetoken of "0" is the client's opening handshake. A later
        // one carries the position it was given, so whatever is published from then on is
        // delivered. The uuid keeps one member's poll from being taken for another's.
        return runMainLoopUntil([&] {
            for (const auto& request : pubsub->requests()) {
                if (request.path.find("/v2/subscribe/") == 0 &&
                    request.path.find(channel) != std::string::npos &&
                    request.param("uuid") == uuid && request.param("tt") != "0" &&
                    !request.param("tt").empty())
                    return true;
            }
            return false;
        });
    }

    // True once the service has had the client's leave of the channel.
    bool waitForLeaveOf(const std::string& channel, const std::string& uuid) {
        return runMainLoopUntil([&] {
            // One copy is taken so that begin() and end() belong to the same container.
            const auto requests = pubsub->requests();
            return std::any_of(requests.begin(), requests.end(), [&](const auto& request) {
                return request.path.find("/v2/presence/") == 0 &&
                       request.path.ends_with("/channel/" + channel + "/leave") &&
                       request.param("uuid") == uuid;
            });
        });
    }

    // Still null while the service members below are being resolved; the constructor's body
    // creates it.
    std::unique_ptr<qvserver::PubSubServer> pubsub;
    std::shared_ptr<QVNotificationsStorageService> storage =
        services->notificationsStorageService();
    std::shared_ptr<QVNotificationsListenerService> listener = services->notificationsListener();
    // The concrete type is needed for configuration() and pubNubClient(), which show whether a
    // subscription really led to a client.
    std::shared_ptr<QVPubNubServiceImplementation> pubNub =
        std::dynamic_pointer_cast<QVPubNubServiceImplementation>(services->pubNubService());
    std::shared_ptr<QVNotificationsCounterServiceImplementation> counter =
        std::dynamic_pointer_cast<QVNotificationsCounterServiceImplementation>(
            services->notificationsCounter());
};

// A list notification goes to the top of the tab's list and raises the unread count; a feed
// notification reaches only the feed's subscribers. Each payload reaches both kinds, one of them
// as an empty list.
TEST_F(QVNotificationsRealTimeTest, APublishedNotificationReachesTheListAndTheCounter) {
    // Set up ahead of the listener, so the counter is in place before anything is published.
    counter->setup();
    std::vector<RealTimeNotifications> feed;
    std::vector<RealTimeNotifications> tab;
    auto feedSubscriber = listener->subscribeForFeedNotificationsWithHandler(
        [&](const RealTimeNotifications& notifications) { feed.push_back(notifications); });
    auto tabSubscriber = storage->subscribeForNotificationsWithHandler(
        [&](const RealTimeNotifications& notifications) { tab.push_back(notifications); });

    testing::internal::CaptureStderr();
    listener->startListen();
    // The result is kept and asserted only after the capture has been closed: a failed ASSERT
    // returns from the test at once and would leave stderr captured for the tests that follow.
    const bool polling = waitForLongPollOn("notifications-7", "7-device");
    const std::string console = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(polling);
    EXPECT_EQ(console.find("auth-7"), std::string::npos) << "no key on the console";
    EXPECT_EQ(console.find(kRealTimeSubscribeKey), std::string::npos);
    // Neither an empty object nor an array is a notification, and neither may cause a delivery. If
    // one did, it would take index 0 in the feed or the tab, and the checks on n1 below would
    // fail.
    pubsub->publish("notifications-7", nlohmann::json::object());
    pubsub->publish("notifications-7", nlohmann::json::array({realTimeNotification("x", false)}));
    pubsub->publish("notifications-7", realTimeNotification("n1", false));
    pubsub->publish("notifications-7", realTimeNotification("f1", true));
    ASSERT_TRUE(runMainLoopUntil([&] { return feed.size() == 2 && tab.size() == 2; }));

    EXPECT_EQ(idsOfRealTime(tab[0]), std::vector<std::string>{"n1"});
    EXPECT_TRUE(tab[1].empty());
    EXPECT_TRUE(feed[0].empty());
    EXPECT_EQ(idsOfRealTime(feed[1]), std::vector<std::string>{"f1"});
    auto current = delivery<std::optional<RealTimeNotifications>>();
    storage->fetchCurrentNotificationsWithCompletion(record(current));
    ASSERT_TRUE(current->result());
    EXPECT_EQ(idsOfRealTime(*current->result()), std::vector<std::string>{"n1"});
    // The content chunk holds the objects the notifications are about, not the notifications
    // themselves, hence "about-n1" rather than "n1".
    ASSERT_TRUE(storage->currentContentChunk());
    EXPECT_EQ(storage->currentContentChunk()->front()->uniqueID, "about-n1");
    // The badge may follow the delivery with a delay, so it is waited for. It ends at 1 because n1
    // is unread and in the list, while f1 went to the feed.
    ASSERT_TRUE(runMainLoopUntil(
        [&] { return platform::Application::shared()->applicationIconBadgeNumber() == 1; }));
    EXPECT_EQ(counter->unreadNotificationsCount(), 1);

    // The client presented what the configuration handed out, and never the publish key.
    for (const auto& request : pubsub->requests()) {
        // Presence requests are recorded by the same server and are passed over here.
        if (request.path.find("/v2/subscribe/") != 0) continue;
        EXPECT_EQ(request.path.find(std::string("/v2/subscribe/") + kRealTimeSubscribeKey + "/"),
                  0u);
        EXPECT_EQ(request.param("auth"), "auth-7");
        EXPECT_EQ(request.param("uuid"), "7-device");
    }
    listener->unsubscribe(feedSubscriber);
    storage->unsubscribe(tabSubscriber);
}

// Subscriptions made before sign-in, like the storage's own, hear between every sign-in and
// sign-out; the next member's configuration makes a new client.
TEST_F(QVNotificationsRealTimeTest, SubscriptionsHearAgainAfterSigningOutAndIn) {
    std::vector<std::string> heard;
    auto subscriber =
        listener->subscribeForNotificationsWithHandler([&](const RealTimeNotifications& list) {
            for (const auto& id : idsOfRealTime(list))
                heard.push_back(id);
        });

    listener->startListen();
    // The repeated start must not attach a second time; otherwise "a" would be heard twice and the
    // comparison with {"a", "b"} at the end would fail.
    listener->startListen();
    ASSERT_TRUE(waitForLongPollOn("notifications-7", "7-device"));
    pubsub->publish("notifications-7", realTimeNotification("a", false));
    ASSERT_TRUE(runMainLoopUntil([&] { return heard.size() == 1; }));

    listener->stopListen();
    pubNub->resetConfiguration();
    // The settings go too, so nothing of member 7's configuration is left for the next sign-in to
    // start from.
    services->settingsStorageService()->resetConfiguration();
    EXPECT_FALSE(pubNub->configuration());
    // The channel's occupancy is no sign of the leave: the long poll that followed "a" may reach
    // the service after the leave and join again until the presence times out.
    ASSERT_TRUE(waitForLeaveOf("notifications-7", "7-device"));

    routeMessengerConfiguration("8");
    listener->startListen();
    ASSERT_TRUE(waitForLongPollOn("notifications-8", "8-device"));
    // Published before "b" on purpose: if the client were still on the old channel, "old member"
    // would turn up in `heard` and break the exact comparison.
    pubsub->publish("notifications-7", realTimeNotification("old member", false));
    pubsub->publish("notifications-8", realTimeNotification("b", false));
    ASSERT_TRUE(runMainLoopUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(pubNub->configuration());
    EXPECT_EQ(pubNub->configuration()->uuid, "8-device");
    listener->unsubscribe(subscriber);
}

// A subscription ended, or dropped by sign-out, while its configuration is still being fetched
// never attaches: it would hear the next member's notifications beside the new one.
TEST_F(QVNotificationsRealTimeTest, ASubscriptionEndedBeforeItsConfigurationCameNeverAttaches) {
    for (bool bySignOut : {false, true}) {
        SCOPED_TRACE(bySignOut ? "sign-out" : "unsubscribe");
        // The closed gate guarantees that the subscription ends before its configuration arrives,
        // which is the moment under test.
        auto gate = std::make_shared<LoopbackServer::Gate>();
        routeMessengerConfiguration("7", gate);
        int heard = 0;
        // "notifications" is the configuration's name for the channel. It cannot be turned into
        // "notifications-7" until the configuration is there, yet the subscription and its token
        // are returned immediately.
        auto subscription = pubNub->subscribeToChannelWithNameMessageHandlerPresenceHandler(
            "notifications", [&](const platform::PubSubMessage&) { ++heard; }, nullptr);
        ASSERT_TRUE(subscription && subscription->token);
        if (bySignOut) {
            pubNub->resetConfiguration();
        } else {
            pubNub->unsubscribe(subscription);
        }
        gate->open();
        // Asking the storage for the configuration gives the test something to wait for. Once this
        // has a result the answer has come through, so the checks below show that nothing
        // attached, not merely that it was too early.
        auto later = delivery<std::shared_ptr<QVMessengerConfiguration>>();
        services->messengerConfigurationStorage()->fetchConfigurationWithCompletion(record(later));
        ASSERT_TRUE(waitFor(later));
        ASSERT_TRUE(later->result());
        EXPECT_FALSE(pubNub->configuration());
        EXPECT_FALSE(pubNub->pubNubClient());
        EXPECT_EQ(heard, 0);
        // Clears the fetched settings so the second pass has to wait at its own new gate.
        services->settingsStorageService()->resetConfiguration();
    }
}

// A member offline at sign-in: the messenger configuration reports the failure, and a subscription
// made meanwhile attaches once a later try of the configuration succeeds.
TEST_F(QVNotificationsRealTimeTest, ASubscriptionWaitsOutAFailedConfigurationAndAttachesLater) {
    // The retry runs on this clock, so the test moves time forward instead of sitting out the
    // delay.
    ManualClockScope clock;
    server.route("POST", kRealTimeConfigurationPath, 500, envelope(false));
    auto failed = delivery<std::shared_ptr<QVMessengerConfiguration>>();
    services->messengerConfigurationStorage()->fetchConfigurationWithCompletion(record(failed));
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed->failedWith(platform::kHTTPStatusErrorDomain, 500));
    EXPECT_FALSE(failed->result());

    auto subscription = pubNub->subscribeToChannelWithNameMessageHandlerPresenceHandler(
        "notifications", [](const platform::PubSubMessage&) {}, nullptr);
    // The good answer must be in place before the clock moves, or the retry would meet the 500
    // again.
    routeMessengerConfiguration("7");
    clock.advance(QVSettingsStorageServiceImplementation::kFirstRetryDelay);
    // Nobody subscribes again here: the subscription made after the failure is what the retried
    // configuration serves.
    ASSERT_TRUE(runMainLoopUntil([&] { return pubNub->configuration() != nullptr; }));
    EXPECT_EQ(pubNub->configuration()->uuid, "7-device");
    EXPECT_TRUE(pubNub->pubNubClient());
    pubNub->unsubscribe(subscription);
}

// The setting is preferred to the configured origin, and the platform's default stands in when
// neither is usable. In the first row both are valid and the setting's port 8 beats port 9. A
// "file" or "ftp" scheme does not count as usable, and an origin containing a line break is
// refused whole instead of being cut at the break.
TEST_F(QVNotificationsRealTimeTest, TheOriginComesFromTheSettingOrTheConfiguration) {
    // Read from a default-constructed configuration, so the expectation follows the platform's
    // default.
    const std::string hosted = platform::PubSubConfiguration().origin;
    const struct {
        const char* name;
        std::optional<std::string> configured;
        std::optional<std::string> setting;
        std::string origin;
    } cases[] = {
        {"setting wins", "http://127.0.0.1:9", "http://127.0.0.1:8", "http://127.0.0.1:8"},
        {"configured", "https://ps.example", std::nullopt, "https://ps.example"},
        {"empty setting", "https://ps.example", "", "https://ps.example"},
        {"neither", std::nullopt, std::nullopt, hosted},
        {"not a web address", "file:///etc/passwd", "ftp://x", hosted},
        {"spaces", "https://ps.example\r\nX: y", std::nullopt, hosted},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(QVPubNubServiceImplementation::originWithConfiguredOriginSetting(test.configured,
                                                                                   test.setting),
                  test.origin);
    }
}

} // namespace
} // namespace qvtest
