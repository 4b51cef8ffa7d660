/*
 * Runs the client's single calls (channel groups, push registrations and publishing) against the
 * test server and checks both the status reported and what the server then holds. The await() and
 * channelsOf() helpers run the main loop until a call has completed, so a test can make its calls
 * in sequence and rely on the effect of the one before. Tests about delivery also subscribe a
 * listener and wait for it to connect before they publish.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "tests/Platform/Net/PubSub/PubSubTestFixture.h"

#include <optional>

using nlohmann::json;
using platform::PubSubStatus;
using platform::PubSubStatusCategory;

namespace {

class PubSubCalls : public qvtest::PubSubTestFixture {
protected:
    // Runs a call and waits for its one completion.
    PubSubStatus await(const std::function<void(platform::PubSubClient::StatusCompletion)>& call) {
        std::optional<PubSubStatus> result;
        // A count rather than a flag, so a completion that runs twice before the wait ends shows
        // up as 2 and fails the check below.
        int calls = 0;
        call([&](const PubSubStatus& status) {
            result = status;
            ++calls;
        });
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        // If the wait ran out, result is empty; the default status lets the test go on to its own
        // checks instead of reading an empty optional.
        return result.value_or(PubSubStatus{});
    }

    std::vector<std::string> channelsOf(platform::PubSubClient& client, const std::string& group) {
        // Being optional, it tells "no answer yet" from "answered with an empty list", which is
        // what a deleted group gives.
        std::optional<std::vector<std::string>> channels;
        client.channelsForGroup(
            group, [&](const std::vector<std::string>& listed, const PubSubStatus& status) {
                EXPECT_FALSE(status.isError) << status.description();
                channels = listed;
            });
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return channels.has_value(); }));
        return channels.value_or(std::vector<std::string>{});
    }
};

TEST_F(PubSubCalls, ChannelGroupMembershipIsAddedListedRemovedAndDeleted) {
    auto [client, listener] = makeClient(configuration());
    auto added = await([&](auto done) { client->addChannelsToGroup({"a", "b", "c"}, "cg", done); });
    EXPECT_FALSE(added.isError) << added.description();
    EXPECT_EQ(added.affectedChannelGroups, std::vector<std::string>{"cg"});
    EXPECT_EQ(channelsOf(*client, "cg"), (std::vector<std::string>{"a", "b", "c"}));
    auto removed = await([&](auto done) { client->removeChannelsFromGroup({"b"}, "cg", done); });
    EXPECT_FALSE(removed.isError);
    EXPECT_EQ(channelsOf(*client, "cg"), (std::vector<std::string>{"a", "c"}));
    auto deleted = await([&](auto done) { client->removeChannelGroup("cg", done); });
    EXPECT_FALSE(deleted.isError);
    EXPECT_TRUE(channelsOf(*client, "cg").empty());
    // The add was the first call on this group, so the front request is the one that carries the
    // names joined by commas.
    EXPECT_EQ(requestsTo("/v1/channel-registration/sub-key/sub-c-test/channel-group/cg")
                  .front()
                  .param("add"),
              "a,b,c");
}

// The group is subscribed before it has had any channel added here, so the message can arrive only
// if the running subscription picks up the new member. It is then reported under the group's name,
// not under "late".
TEST_F(PubSubCalls, AGroupChangeReachesARunningPoll) {
    auto [client, listener] = makeClient(configuration());
    client->subscribeToChannelGroups({"cg-live"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    // Waiting here puts "late" in the group before the publish; otherwise the message could go out
    // while the subscription does not yet cover that channel.
    await([&](auto done) { client->addChannelsToGroup({"late"}, "cg-live", done); });
    server->publish("late", {{"n", 1}});
    ASSERT_TRUE(waitForMessages(*listener, 1));
    EXPECT_EQ(listener->messages.front().subscription, "cg-live");
}

TEST_F(PubSubCalls, RefusedCallsSendNothingAndCompleteOnce) {
    auto [client, listener] = makeClient(configuration());
    std::vector<std::string> tooMany;
    // Gives the 201 names ch0 to ch200. The names are plain, so their number is the only thing to
    // refuse.
    for (int i = 0; i < 201; ++i)
        tooMany.push_back("ch" + std::to_string(i));
    struct Case {
        std::function<void(platform::PubSubClient::StatusCompletion)> call;
        int64_t code;
    };
    // Each case breaks one thing: the number of channels, a space in the group name, an empty
    // channel list, an empty device token, and a publish without a publish key. The two empty
    // inputs share the invalid name code.
    for (const auto& c : std::vector<Case>{
             {[&](auto done) { client->addChannelsToGroup(tooMany, "cg", done); },
              platform::kPubSubErrorTooManyChannels},
             {[&](auto done) { client->addChannelsToGroup({"a"}, "bad group", done); },
              platform::kPubSubErrorInvalidName},
             {[&](auto done) { client->addChannelsToGroup({}, "cg", done); },
              platform::kPubSubErrorInvalidName},
             {[&](auto done) {
                  client->addPushNotificationsOnChannels({"a"}, {}, platform::PubSubPushType::APNS,
                                                         done);
              },
              platform::kPubSubErrorInvalidName},
             {[&](auto done) {
                  client->publish({{"n", 1}}, "chat", done);
              },
              platform::kPubSubErrorMissingPublishKey},
         }) {
        auto status = await(c.call);
        EXPECT_TRUE(status.isError) << status.description();
        EXPECT_EQ(status.category, PubSubStatusCategory::BadRequest);
        ASSERT_TRUE(status.error);
        EXPECT_EQ(status.error->code, c.code);
    }
    // The client never subscribes in this test, so any request found here would have come from one
    // of the refused calls.
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(PubSubCalls, PushRegistrationsAreAddedRemovedAndRemovedWhole) {
    auto [client, listener] = makeClient(configuration());
    // The server sees the token as lowercase hex, two digits a byte: AB, 01, FF becomes "ab01ff",
    // with the zero of 01 kept.
    const std::vector<uint8_t> token{0xAB, 0x01, 0xFF};
    auto added = await([&](auto done) {
        client->addPushNotificationsOnChannels({"notifications", "news"}, token,
                                               platform::PubSubPushType::APNS, done);
    });
    EXPECT_FALSE(added.isError) << added.description();
    auto registrations = server->pushRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].token, "ab01ff");
    EXPECT_EQ(registrations[0].type, "apns");
    EXPECT_EQ(registrations[0].channels, (std::set<std::string>{"news", "notifications"}));

    await([&](auto done) {
        client->removePushNotificationsFromChannels({"news"}, token, platform::PubSubPushType::APNS,
                                                    done);
    });
    EXPECT_EQ(server->pushRegistrations().at(0).channels, std::set<std::string>{"notifications"});
    // Both channels get a push payload, but the device is now registered for "notifications"
    // alone, so one delivery is expected. It holds just the content of "pn_apns", without that key
    // or the "text" beside it.
    server->publish("notifications", {{"pn_apns", {{"aps", {{"alert", "Hi"}}}}}, {"text", "Hi"}});
    server->publish("news", {{"pn_apns", {{"aps", {{"alert", "Not for you"}}}}}});
    auto deliveries = server->pushDeliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0].token, "ab01ff");
    EXPECT_EQ(json::parse(deliveries[0].payload), json({{"aps", {{"alert", "Hi"}}}}));

    // A second device of another push type, there to show that removing the first device whole
    // leaves other registrations alone.
    await([&](auto done) {
        client->addPushNotificationsOnChannels({"notifications"}, {0x01},
                                               platform::PubSubPushType::FCM, done);
    });
    await([&](auto done) {
        client->removeAllPushNotificationsFromDevice(token, platform::PubSubPushType::APNS, done);
    });
    registrations = server->pushRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].token, "01");
    EXPECT_EQ(registrations[0].type, "fcm");
    EXPECT_EQ(requestsTo("/v1/push/sub-key/sub-c-test/devices/ab01ff/remove").size(), 1u);

    // A removal without completion still goes out.
    client->removePushNotificationsFromChannels({"notifications"}, {0x01},
                                                platform::PubSubPushType::FCM, nullptr);
    // With no completion to await, the server's state is polled instead. "notifications" was the
    // only channel of device 01, so its registration disappears with it.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server->pushRegistrations().empty(); }));
}

TEST_F(PubSubCalls, RefusalsByTheServiceCarryWhatItRefused) {
    // The server now accepts only the key "granted", which this test never gives the client, so
    // both calls should come back as 403.
    server->setAuthKeys({"granted"});
    auto [client, listener] = makeClient(configuration());
    auto status = await([&](auto done) { client->addChannelsToGroup({"a"}, "cg", done); });
    EXPECT_EQ(status.category, PubSubStatusCategory::AccessDenied);
    EXPECT_EQ(status.statusCode, 403);
    auto push = await([&](auto done) {
        client->addPushNotificationsOnChannels({"notifications"}, {0x01},
                                               platform::PubSubPushType::APNS, done);
    });
    EXPECT_EQ(push.category, PubSubStatusCategory::AccessDenied);
    EXPECT_TRUE(push.isError);
    EXPECT_TRUE(server->pushRegistrations().empty());
}

TEST_F(PubSubCalls, PublishingNeedsOnlyThePublishKeyAndReachesSubscribers) {
    auto [subscriber, listener] = makeClient(configuration("reader"));
    subscriber->subscribeToChannels({"chat"}, false);
    // The reader has to be connected first, or the message could be published before its position
    // in the stream is set.
    ASSERT_TRUE(waitForConnected(*listener));
    auto config = configuration("writer");
    config.publishKey = kPublishKey;
    auto [publisher, publisherListener] = makeClient(config);
    auto sent = await([&](auto done) { publisher->publish({{"text", "hello"}}, "chat", done); });
    EXPECT_FALSE(sent.isError) << sent.description();
    EXPECT_EQ(sent.statusCode, 200);
    ASSERT_TRUE(waitForMessages(*listener, 1));
    // The publish status and the received message must carry the same timetoken, which ties the
    // two together.
    EXPECT_EQ(listener->messages[0].timetoken, sent.timetoken);
    EXPECT_EQ(listener->messages[0].publisher, "writer");
    EXPECT_EQ(listener->messages[0].payload->toJSON()["text"], "hello");

    // The text is 40 * 1024 = 40960 characters. Unlike the calls refused before sending, this one
    // reaches the service: the category is also BadRequest, but the status code is the service's
    // 413.
    auto tooLarge =
        await([&](auto done) { publisher->publish(std::string(40 * 1024, 'x'), "chat", done); });
    EXPECT_TRUE(tooLarge.isError);
    EXPECT_EQ(tooLarge.statusCode, 413);
    EXPECT_EQ(tooLarge.category, PubSubStatusCategory::BadRequest);
    EXPECT_EQ(tooLarge.error->localizedDescription(), "Message Too Large");
}

} // namespace
