/*
 * Checks how a client's subscribe loop reacts to failures: it retries server errors and dropped
 * connections after growing delays, and stops on refusals until a new key or a changed
 * subscription starts it again. Faults are scripted on the server before the client's poll
 * arrives, and the client's reaction is read from its listener's statuses and from the requests
 * the server has counted. Delays pass only when a test advances the clock, so a test can stand
 * just before a retry and show that nothing has been sent yet.
 */
#include "Platform/Net/URLError.h"
#include "tests/Platform/Net/PubSub/PubSubTestFixture.h"

using platform::PubSubStatusCategory;
using qvserver::PubSubFault;

namespace {

class PubSubRetry : public qvtest::PubSubTestFixture {
protected:
    // Counts the subscribe requests of all clients in the test, handshakes included, so a
    // comparison of two counts holds only while no other client is polling.
    size_t polls() const { return requestsTo("/v2/subscribe/").size(); }

    // Waits for the loop's next failure status and returns its retry delay.
    double nextRetryDelay(const qvtest::RecordingListener& listener, size_t failuresSoFar) {
        // The caller passes how many failures it has already seen, so an old one doesn't end the
        // wait. If no new one comes, the expectation fails and 0 is returned, not the delay of an
        // earlier failure.
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return failures(listener) > failuresSoFar; }));
        return failures(listener) > failuresSoFar ? lastFailure(listener).retryDelay : 0;
    }

    static size_t failures(const qvtest::RecordingListener& listener) {
        size_t count = 0;
        for (const auto& status : listener.statuses)
            count += status.isError ? 1 : 0;
        return count;
    }

    // Returns a copy, so it stays valid when further statuses arrive, and a default status when
    // there has been no failure.
    static platform::PubSubStatus lastFailure(const qvtest::RecordingListener& listener) {
        for (auto it = listener.statuses.rbegin(); it != listener.statuses.rend(); ++it)
            if (it->isError) return *it;
        return {};
    }
};

TEST_F(PubSubRetry, DelaysDoubleUpToTheCapOnTheClockAndResetAfterAnAnswer) {
    auto config = configuration();
    config.retryInitialDelay = 1;
    config.retryMaximumDelay = 8;
    auto [client, listener] = makeClient(config);
    // Five faults in a row, of three kinds: two 500s, one 429 and two dropped connections. All
    // count as network issues and share one run of delays, so a change of kind doesn't start it
    // again.
    server->scriptFault("/v2/subscribe/", PubSubFault{PubSubFault::Kind::Answer, 500, {}}, 2);
    server->scriptFault("/v2/subscribe/", PubSubFault{PubSubFault::Kind::Answer, 429, {}}, 1);
    server->scriptFault("/v2/subscribe/", PubSubFault{PubSubFault::Kind::Drop, 0, {}}, 2);
    client->subscribeToChannels({"chat"}, false);

    std::vector<double> delays;
    for (size_t failure = 0; failure < 5; ++failure) {
        const double delay = nextRetryDelay(*listener, failure);
        delays.push_back(delay);
        EXPECT_EQ(lastFailure(*listener).category, PubSubStatusCategory::NetworkIssues);
        const size_t before = polls();
        // Stops 0.01 s short of the delay: for a delay of 4, nothing may be sent at 3.99 s, and
        // the retry comes at 4 s.
        clock.advance(delay - 0.01);
        EXPECT_EQ(polls(), before) << "retried early after failure " << failure;
        clock.advance(0.01);
        ASSERT_TRUE(waitForRequests("/v2/subscribe/", before + 1));
    }
    // Starting from 1 the delay doubles to 2, 4 and 8; the fifth would be 16 and is held at the
    // maximum of 8.
    EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 8}));
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::Reconnected).empty(); }));
    EXPECT_EQ(listener->statusesOf(PubSubStatusCategory::Reconnected).size(), 1u);

    // Waits for a poll sent after the recovery, so there is a connection to cut. The sixth failure
    // then starts at 1 again, which shows that the answer reset the delay.
    ASSERT_TRUE(waitForRequests("/v2/subscribe/", polls() + 1));
    server->dropConnections();
    EXPECT_EQ(nextRetryDelay(*listener, 5), 1);
}

TEST_F(PubSubRetry, AccessDeniedStopsTheLoopUntilANewAuthKey) {
    server->setAuthKeys({"good-key"});
    auto config = configuration();
    config.authKey = "stale-key";
    auto [client, listener] = makeClient(config);
    client->subscribeToChannels({"chat"}, false);
    client->subscribeToChannelGroups({"cg"}, false);
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::AccessDenied).empty(); }));
    const auto denied = listener->statusesOf(PubSubStatusCategory::AccessDenied).back();
    EXPECT_TRUE(denied.isError);
    EXPECT_EQ(denied.statusCode, 403);
    // A delay of 0 goes with a loop that has stopped: the 120 s below bring no further poll.
    EXPECT_EQ(denied.retryDelay, 0);
    EXPECT_EQ(denied.affectedChannels, std::vector<std::string>{"chat"});
    EXPECT_EQ(denied.affectedChannelGroups, std::vector<std::string>{"cg"});
    EXPECT_EQ(denied.error->localizedDescription(), "Forbidden");

    const size_t before = polls();
    clock.advance(120);
    EXPECT_EQ(polls(), before);

    // The new key is enough to start the loop again; the channel and the group are not subscribed
    // a second time.
    client->setAuthKey("good-key");
    ASSERT_TRUE(waitForConnected(*listener));
    EXPECT_EQ(requestsTo("/v2/subscribe/").back().param("auth"), "good-key");
}

// Polls wait for news longer than any test runs.
class PubSubLongHold : public PubSubRetry {
protected:
    // With a short hold the waiting poll would end by itself and the next would carry the new key
    // anyway, so the test could pass without the poll being replaced.
    PubSubLongHold() { options.holdSeconds = 120; }
};

// A new key while a poll waits with the old one: the poll is sent again with the new key, so the
// old key's refusal, once the service revokes it, cannot stop the loop.
TEST_F(PubSubLongHold, ANewKeyReplacesThePollUnderWayWithTheOldOne) {
    server->setAuthKeys({"old-key", "new-key"});
    auto config = configuration();
    config.authKey = "old-key";
    auto [client, listener] = makeClient(config);
    client->subscribeToChannels({"chat"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    // Leaves out handshakes, which have tt=0, since the test is about a poll that is waiting for
    // news with a given key.
    const auto pollsWith = [&](const std::string& key) {
        size_t count = 0;
        for (const auto& request : requestsTo("/v2/subscribe/"))
            count += request.param("auth") == key && request.param("tt") != "0";
        return count;
    };
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return pollsWith("old-key") > 0; }));

    client->setAuthKey("new-key");
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return pollsWith("new-key") > 0; }))
        << "the poll under way kept the old key";
    // The old key is withdrawn only after a poll with the new one has arrived. The message then
    // has to come through that poll, which shows that the loop is still running.
    server->setAuthKeys({"new-key"});
    server->publish("chat", {{"after", "revoked"}});
    ASSERT_TRUE(waitForMessages(*listener, 1));
    EXPECT_TRUE(listener->statusesOf(PubSubStatusCategory::AccessDenied).empty());
}

TEST_F(PubSubRetry, OtherClientErrorsStopTheLoopUntilTheSubscriptionsChange) {
    for (int status : {400, 404, 414}) {
        auto [client, listener] = makeClient(configuration());
        // A channel of its own, so no earlier client's late poll takes the fault.
        const std::string channel = "chat-" + std::to_string(status);
        server->scriptFault("/v2/subscribe/sub-c-test/" + channel,
                            PubSubFault{PubSubFault::Kind::Answer, status, {}});
        client->subscribeToChannels({channel}, false);
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return !listener->statusesOf(PubSubStatusCategory::BadRequest).empty(); }));
        EXPECT_EQ(listener->statusesOf(PubSubStatusCategory::BadRequest).front().statusCode,
                  status);
        const size_t before = polls();
        clock.advance(120);
        EXPECT_EQ(polls(), before) << status;

        // A changed set of names starts the loop again with the same client. The scripted fault
        // has been used up by then, so this request is answered.
        client->subscribeToChannels({"news"}, false);
        ASSERT_TRUE(waitForConnected(*listener)) << status;
        // Ends this client's polling, since polls() counts every client and its requests would
        // upset the comparison in the next round.
        client->unsubscribeFromAll();
    }
}

} // namespace
