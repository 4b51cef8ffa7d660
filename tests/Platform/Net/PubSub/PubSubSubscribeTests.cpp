/*
 * Drives a client against the loopback server and checks both ends of the exchange: what the
 * listener was handed and which requests the server recorded. Each delivery test subscribes, waits
 * for the connected status, then publishes on the server or breaks the connection. The waits run
 * the main loop until a condition holds, so listener callbacks are delivered while a test waits.
 * Retries hang on the fixture's manual clock, so after a break nothing is polled again until the
 * test advances it. Requests are recorded in the order they come, which lets a test pick out one
 * poll by its index.
 */
#include "Platform/Foundation/JSON.h"
#include "tests/Platform/Net/PubSub/PubSubTestFixture.h"

using nlohmann::json;
using platform::PubSubStatusCategory;
using qvserver::PubSubFault;

namespace {

class PubSubSubscribe : public qvtest::PubSubTestFixture {};

// Reduces messages to the "n" of each payload in arrival order, so that one comparison catches a
// lost, repeated or reordered message. Each message passed in must carry a numeric "n": get<int>()
// throws on null or a string.
std::vector<int> payloadNumbers(const std::vector<platform::PubSubMessage>& messages) {
    std::vector<int> numbers;
    for (const auto& message : messages)
        numbers.push_back(message.payload->toJSON()["n"].get<int>());
    return numbers;
}

TEST_F(PubSubSubscribe, HandshakesThenReceivesMessagesInOrder) {
    auto [client, listener] = makeClient(configuration());
    client->subscribeToChannels({"chat"}, false);
    // Publishing waits for the handshake, so all five messages lie after the cursor it returned.
    ASSERT_TRUE(waitForConnected(*listener));
    std::vector<std::string> timetokens;
    for (int n = 1; n <= 5; ++n)
        timetokens.push_back(server->publish("chat", {{"n", n}}, nullptr, "author-7"));
    // The loop below indexes messages 0 to 4, so a shortfall has to end the test here.
    ASSERT_TRUE(waitForMessages(*listener, 5));

    EXPECT_EQ(payloadNumbers(listener->messages), (std::vector<int>{1, 2, 3, 4, 5}));
    for (size_t i = 0; i < 5; ++i) {
        const auto& message = listener->messages[i];
        EXPECT_EQ(message.channel, "chat");
        EXPECT_EQ(message.subscription, "chat");
        // publish() returns the timetoken the server gave the message, which ties each delivery to
        // its own publish.
        EXPECT_EQ(message.timetoken, timetokens[i]);
        EXPECT_EQ(message.publisher, "author-7");
    }
    auto polls = requestsTo("/v2/subscribe/");
    // polls[0] is the handshake and polls[1] the poll after it; both are read below.
    ASSERT_GE(polls.size(), 2u);
    EXPECT_EQ(polls[0].path, "/v2/subscribe/sub-c-test/chat/0");
    // A first poll has no cursor yet: it sends tt=0 and leaves tr out, since the region comes with
    // the first answer.
    EXPECT_EQ(polls[0].param("tt"), "0");
    EXPECT_FALSE(polls[0].params.contains("tr"));
    EXPECT_EQ(polls[0].param("uuid"), "member-1");
    // Neither this test nor configuration() sets a heartbeat value, so 300 is the configuration's
    // default.
    EXPECT_EQ(polls[0].param("heartbeat"), "300");
    // The next poll starts from the handshake's cursor and region.
    const auto connected = listener->statusesOf(PubSubStatusCategory::Connected);
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_NE(connected.front().timetoken, "0");
    EXPECT_EQ(polls[1].param("tt"), connected.front().timetoken);
    EXPECT_EQ(polls[1].param("tr"), "4");
}

TEST_F(PubSubSubscribe, ResumesFromTheLastCursorWithoutLossOrDuplicates) {
    auto [client, listener] = makeClient(configuration());
    client->subscribeToChannels({"chat"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    server->publish("chat", {{"n", 1}});
    server->publish("chat", {{"n", 2}});
    ASSERT_TRUE(waitForMessages(*listener, 2));
    // The poll that follows the last message is held at the server.
    const std::string cursor = listener->messages.back().timetoken;
    // Only when the newest poll carries the last message's timetoken is it certain that the drop
    // below breaks the poll with this cursor.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return requestsTo("/v2/subscribe/").back().param("tt") == cursor; }));

    // The connection breaks while the poll is held; what is published meanwhile is kept.
    server->dropConnections();
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::NetworkIssues).empty(); }));
    server->publish("chat", {{"n", 3}});
    server->publish("chat", {{"n", 4}});
    // The retry waits for the manual clock, so a count taken before the advance is also the index
    // of the retry, the first poll after the break.
    const size_t pollsBefore = requestsTo("/v2/subscribe/").size();
    // Advances by the delay the status itself reported, so the retry falls due whatever that delay
    // is.
    clock.advance(listener->statusesOf(PubSubStatusCategory::NetworkIssues).front().retryDelay);
    ASSERT_TRUE(waitForMessages(*listener, 4));
    EXPECT_EQ(requestsTo("/v2/subscribe/")[pollsBefore].param("tt"), cursor);
    EXPECT_EQ(listener->statusesOf(PubSubStatusCategory::Reconnected).size(), 1u);

    // A replayed answer repeats message 4 next to a new one: only the new one gets through.
    const std::string lastTimetoken = listener->messages.back().timetoken;
    // The first envelope reuses message 4's timetoken; the second has a new one,
    // 99999999999999998, just below the new cursor. Dropping what was already seen must leave only
    // n = 5.
    json replay = {{"t", {{"t", "99999999999999999"}, {"r", 4}}},
                   {"m",
                    {{{"c", "chat"}, {"p", {{"t", lastTimetoken}}}, {"d", {{"n", 4}}}},
                     {{"c", "chat"}, {"p", {{"t", "99999999999999998"}}}, {"d", {{"n", 5}}}}}}};
    // The poll has to be at the server before the fault is scripted, so that the scripted answer
    // goes to the retry after the drop.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return requestsTo("/v2/subscribe/").back().param("tt") == lastTimetoken; }));
    server->scriptFault("/v2/subscribe/",
                        PubSubFault{PubSubFault::Kind::Answer, 200, replay.dump()});
    server->dropConnections();
    // Statuses add up over the test and the first break left one, so a check for any at all would
    // pass at once.
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return listener->statusesOf(PubSubStatusCategory::NetworkIssues).size() == 2; }));
    // A fixed step, not the reported delay: after a reconnect the retry must fall due within 1.
    clock.advance(1);
    ASSERT_TRUE(waitForMessages(*listener, 5));
    EXPECT_EQ(payloadNumbers(listener->messages), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PubSubSubscribe, GroupMessagesCarryTheGroupAsTheirSubscription) {
    server->addChannelsToGroup("cg-member", {"chat.1", "chat.2"});
    auto [client, listener] = makeClient(configuration());
    client->subscribeToChannelGroups({"cg-member"}, false);
    client->subscribeToChannels({"direct"}, false);
    // The two subscribe calls may lead to a first poll with the group alone. A path that names
    // "direct" shows that both are being polled before anything is published.
    ASSERT_TRUE(waitForRequests("/v2/subscribe/sub-c-test/direct/0", 1));
    ASSERT_TRUE(waitForConnected(*listener));
    server->publish("chat.2", {{"n", 1}});
    server->publish("direct", {{"n", 2}});
    server->publish("chat.1", {{"n", 3}});
    server->publish("unrelated", {{"n", 4}});
    ASSERT_TRUE(waitForMessages(*listener, 3));

    // The wait above is met by three or more; the exact size shows that "unrelated" has not come
    // through.
    ASSERT_EQ(listener->messages.size(), 3u);
    EXPECT_EQ(listener->messages[0].channel, "chat.2");
    EXPECT_EQ(listener->messages[0].subscription, "cg-member");
    EXPECT_EQ(listener->messages[1].channel, "direct");
    EXPECT_EQ(listener->messages[1].subscription, "direct");
    EXPECT_EQ(listener->messages[2].channel, "chat.1");
    EXPECT_EQ(listener->messages[2].subscription, "cg-member");
    EXPECT_EQ(requestsTo("/v2/subscribe/").back().param("channel-group"), "cg-member");
}

TEST_F(PubSubSubscribe, UnsubscribingRestartsThePollFromTheSameCursorAndLeaves) {
    auto [client, listener] = makeClient(configuration());
    client->subscribeToChannels({"a", "b"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    server->publish("b", {{"n", 1}});
    ASSERT_TRUE(waitForMessages(*listener, 1));
    // Three polls: the handshake, the one that brought n = 1, and the one now held with that
    // message's cursor. The last of them is the poll that unsubscribing cuts short.
    ASSERT_TRUE(waitForRequests("/v2/subscribe/sub-c-test/a,b/0", 3));
    const std::string cursor = requestsTo("/v2/subscribe/").back().param("tt");

    client->unsubscribeFromChannels({"b"}, false);
    ASSERT_TRUE(waitForRequests("/v2/subscribe/sub-c-test/a/0", 1));
    // The prefix ".../a/0" does not match ".../a,b/0", so the front is the first poll after the
    // change. A newer cursor here would skip messages published in between.
    EXPECT_EQ(requestsTo("/v2/subscribe/sub-c-test/a/0").front().param("tt"), cursor);
    ASSERT_TRUE(waitForRequests("/v2/presence/sub-key/sub-c-test/channel/b/leave", 1));
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::Acknowledgment).empty(); }));
    EXPECT_EQ(listener->statusesOf(PubSubStatusCategory::Acknowledgment).front().affectedChannels,
              std::vector<std::string>{"b"});

    server->publish("b", {{"n", 2}});
    server->publish("a", {{"n", 3}});
    // n = 2 was published before n = 3, so if the second message to arrive is 3, the one on "b"
    // was left out and is not just late.
    ASSERT_TRUE(waitForMessages(*listener, 2));
    EXPECT_EQ(payloadNumbers(listener->messages), (std::vector<int>{1, 3}));

    client->unsubscribeFromAll();
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::Disconnected).empty(); }));
    // "b" was left earlier, so this leave names "a" alone.
    EXPECT_EQ(requestsTo("/v2/presence/sub-key/sub-c-test/channel/a/leave").size(), 1u);
}

TEST_F(PubSubSubscribe, RefusesInvalidNamesAndConfigurationsWithoutARequest) {
    struct Case {
        std::string name;
        std::string subscribeKey;
        std::string uuid;
        // 3 stands for a refused name, 1 for a configuration without a subscribe key or uuid.
        int64_t code;
    };
    // One more than the 92 characters PubSubNames accepts, so length alone gets this name refused.
    const std::string longName(93, 'x');
    for (const auto& c : std::vector<Case>{{"has space", kSubscribeKey, "m", 3},
                                           {"a,b", kSubscribeKey, "m", 3},
                                           {"a:b", kSubscribeKey, "m", 3},
                                           {"", kSubscribeKey, "m", 3},
                                           {longName, kSubscribeKey, "m", 3},
                                           {"fine", "", "m", 1},
                                           {"fine", kSubscribeKey, "", 1}}) {
        auto config = configuration(c.uuid);
        config.subscribeKey = c.subscribeKey;
        // A new client and listener for each case, so the first status belongs to this case.
        auto [client, listener] = makeClient(config);
        client->subscribeToChannels({c.name}, false);
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return !listener->statuses.empty(); }));
        const auto& status = listener->statuses.front();
        EXPECT_EQ(status.category, PubSubStatusCategory::BadRequest) << c.name;
        // The error is read on the next line, so it must be there.
        ASSERT_TRUE(status.error) << c.name;
        EXPECT_EQ(status.error->code, c.code) << c.name;
    }
    // The seven cases share one server, so a subscribe request from any of them would show here.
    EXPECT_TRUE(requestsTo("/v2/subscribe/").empty());
}

TEST_F(PubSubSubscribe, LogsNeitherKeysNorAuthValues) {
    auto config = configuration();
    config.authKey = "auth-secret-value";
    config.publishKey = "pub-secret-value";
    config.loggingEnabled = true;
    testing::internal::CaptureStderr();
    {
        auto [client, listener] = makeClient(config);
        client->subscribeToChannels({"chat"}, false);
        ASSERT_TRUE(waitForConnected(*listener));
        server->publish("chat", {{"text", "private words"}});
        ASSERT_TRUE(waitForMessages(*listener, 1));
        bool published = false;
        // The publish key is part of a publish URL and not of a subscribe URL, so without this
        // call the key would have no occasion to reach the log.
        client->publish({{"n", 1}}, "chat",
                        [&](const platform::PubSubStatus&) { published = true; });
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return published; }));
    }
    const std::string logged = testing::internal::GetCapturedStderr();
    // Proves that logging was on; with nothing captured, the checks below would pass without
    // meaning anything.
    EXPECT_NE(logged.find("[PubSub] subscribe: connected"), std::string::npos) << logged;
    for (const char* secret :
         {kSubscribeKey, "auth-secret-value", "pub-secret-value", "private words"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}

} // namespace
