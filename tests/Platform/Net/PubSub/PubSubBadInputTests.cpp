#include "Platform/Foundation/JSON.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/URLError.h"
#include "tests/Platform/Net/PubSub/PubSubTestFixture.h"

using nlohmann::json;
using platform::PubSubStatusCategory;
using qvserver::PubSubFault;

namespace {

json nested(int depth) {
    return json::parse(std::string(depth, '[') + std::string(depth, ']'));
}

class PubSubBadInput : public qvtest::PubSubTestFixture {
protected:
    // Subscribes with the next subscribe answer replaced by `body`, and returns the client's
    // first error status.
    platform::PubSubStatus firstErrorFor(const std::string& body,
                                         platform::PubSubConfiguration config) {
        config.uuid = "member-" + std::to_string(++clientsMade);
        auto [client, listener] = makeClient(config);
        // A presence channel the client is not present on: no join answers the first poll. A
        // channel of its own makes the client's subscribe path its own: the poll an earlier
        // client sent just before it unsubscribed may reach the server late, and must not take
        // the answer scripted for this one.
        client->subscribeToChannels({"chat", "lobby-pnpres", config.uuid}, false);
        EXPECT_TRUE(waitForConnected(*listener));
        // The poll after the handshake is held; dropping it makes the client retry.
        std::string path;
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
            size_t polls = 0;
            for (const auto& request : server->requests()) {
                if (request.param("uuid") != config.uuid ||
                    !request.path.starts_with("/v2/subscribe/"))
                    continue;
                path = request.path;
                ++polls;
            }
            return polls >= 2;
        }));
        server->scriptFault(path, PubSubFault{PubSubFault::Kind::Answer, 200, body});
        server->dropConnections();
        // The drop itself is a network failure; the retry then reads the scripted answer.
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return errors(*listener) >= 1; }));
        clock.advance(listener->statuses.back().retryDelay);
        EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return errors(*listener) >= 2; }));
        lastListener = listener;
        lastClient = client;
        for (auto it = listener->statuses.rbegin(); it != listener->statuses.rend(); ++it)
            if (it->isError) return *it;
        return {};
    }

    static size_t errors(const qvtest::RecordingListener& listener) {
        return static_cast<size_t>(
            std::count_if(listener.statuses.begin(), listener.statuses.end(),
                          [](const auto& status) { return status.isError; }));
    }

    int clientsMade = 0;
    std::shared_ptr<qvtest::RecordingListener> lastListener;
    std::shared_ptr<platform::PubSubClient> lastClient;
};

TEST_F(PubSubBadInput, MalformedAnswersAreReportedAndThePollRetries) {
    const std::string longDigits(25, '9');
    for (const std::string& body :
         {std::string("not json at all"), std::string("[1,2]"), std::string(R"({"m":[]})"),
          std::string(R"({"t":{"t":"abc","r":1},"m":[]})"),
          std::string(R"({"t":{"t":")") + longDigits + R"("},"m":[]})",
          std::string(R"({"t":{"t":"0"},"m":[]})"),
          std::string(R"({"t":{"t":"17069876543210000","r":"x"},"m":[]})"),
          std::string(R"({"t":{"t":"17069876543210000"},"m":{}})"), std::string("")}) {
        auto status = firstErrorFor(body, configuration());
        EXPECT_EQ(status.category, PubSubStatusCategory::MalformedResponse) << body;
        EXPECT_GT(status.retryDelay, 0) << body;
        // The loop carries on: its retry gets a real answer and messages flow again.
        clock.advance(status.retryDelay);
        server->publish("chat", {{"after", body}});
        ASSERT_TRUE(waitForMessages(*lastListener, 1)) << body;
        lastClient->unsubscribeFromAll();
    }
}

TEST_F(PubSubBadInput, AnOversizedAnswerIsRefusedBeforeItIsRead) {
    auto config = configuration();
    config.maximumAnswerSize = 4096;
    json big = {{"t", {{"t", "17069876543210000"}, {"r", 4}}},
                {"m", {{{"c", "chat"}, {"d", std::string(10000, 'x')}}}}};
    auto status = firstErrorFor(big.dump(), config);
    EXPECT_EQ(status.category, PubSubStatusCategory::MalformedResponse);
    ASSERT_TRUE(status.error);
    EXPECT_TRUE(
        status.error->is(platform::kURLErrorDomain, platform::kURLErrorDataLengthExceedsMaximum));
    EXPECT_TRUE(lastListener->messages.empty());
}

TEST_F(PubSubBadInput, BadEnvelopesAreReportedWhileTheGoodOnesArrive) {
    struct Case {
        json envelope;
        int64_t code;
    };
    for (const auto& c : std::vector<Case>{
             {5, platform::kPubSubErrorMalformedMessage},
             {"text", platform::kPubSubErrorMalformedMessage},
             {{{"d", 1}}, platform::kPubSubErrorMalformedMessage},
             {{{"c", 7}, {"d", 1}}, platform::kPubSubErrorMalformedMessage},
             {{{"c", "chat"}}, platform::kPubSubErrorMalformedMessage},
             {{{"c", "elsewhere"}, {"d", 1}}, platform::kPubSubErrorUnknownChannel},
             {{{"c", "chat"}, {"d", nested(2000)}}, platform::kPubSubErrorMalformedMessage},
             {{{"c", "chat"}, {"d", 1}, {"u", {{"deep", nested(2000)}}}},
              platform::kPubSubErrorMalformedMessage},
             {{{"c", "chat.1"}, {"b", "not-my-group"}, {"d", 1}},
              platform::kPubSubErrorUnknownChannel},
             {{{"c", "lobby-pnpres"}, {"d", "joined"}}, platform::kPubSubErrorMalformedMessage},
             {{{"c", "lobby-pnpres"}, {"d", {{"uuid", "u"}}}},
              platform::kPubSubErrorMalformedMessage},
         }) {
        json body = {{"t", {{"t", "17069876543210000"}, {"r", 4}}},
                     {"m", {c.envelope, {{"c", "chat"}, {"d", {{"good", true}}}}}}};
        auto status = firstErrorFor(body.dump(), configuration());
        EXPECT_EQ(status.category, PubSubStatusCategory::MalformedResponse) << c.envelope;
        ASSERT_TRUE(status.error) << c.envelope;
        EXPECT_EQ(status.error->code, c.code) << c.envelope;
        ASSERT_TRUE(waitForMessages(*lastListener, 1)) << c.envelope;
        EXPECT_EQ(lastListener->messages.front().payload->toJSON()["good"], true);
        lastClient->unsubscribeFromAll();
    }
}

// Probe: one subscribe answer holds a message whose text is not UTF-8 beside a good one. The
// answer did not parse, so the client once asked for the same position again and again, and
// nothing more arrived. Now the good message arrives, the bad one is reported as skipped, and
// the next poll asks from the answer's cursor.
TEST_F(PubSubBadInput, AMessageThatIsNotTextIsSkippedAndTheAnswerReadOn) {
    const std::string cursor = "17069876543210000";
    const std::string body = "{\"t\":{\"t\":\"" + cursor +
                             "\",\"r\":4},\"m\":[{\"c\":\"chat\",\"d\":\"bad \xff\xfe\"},"
                             "{\"c\":\"chat\",\"d\":{\"good\":true}}]}";
    auto status = firstErrorFor(body, configuration());
    EXPECT_EQ(status.category, PubSubStatusCategory::MalformedResponse);
    ASSERT_TRUE(status.error);
    EXPECT_EQ(status.error->code, platform::kPubSubErrorMalformedMessage);
    ASSERT_TRUE(waitForMessages(*lastListener, 1));
    EXPECT_EQ(lastListener->messages.front().payload->toJSON()["good"], true);
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& request : server->requests())
            if (request.path.starts_with("/v2/subscribe/") && request.param("tt") == cursor)
                return true;
        return false;
    }));
}

// Probe: a message larger than the client's answer bound is published, so every answer from that
// position is too large to read. The client once asked for it forever; now it asks once more,
// then starts over from the service's present cursor, and later messages arrive.
TEST_F(PubSubBadInput, AnAnswerTooLargeToReadIsGivenUpAfterOneMoreTry) {
    auto config = configuration();
    config.maximumAnswerSize = 4096;
    auto [client, listener] = makeClient(config);
    client->subscribeToChannels({"chat"}, false);
    ASSERT_TRUE(waitForConnected(*listener));
    server->publish("chat", {{"big", std::string(10000, 'x')}});
    for (size_t failures = 1; failures <= 2; ++failures) {
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return errors(*listener) >= failures; }));
        const auto& failure = listener->statuses.back();
        EXPECT_EQ(failure.category, PubSubStatusCategory::MalformedResponse);
        clock.advance(failure.retryDelay);
    }
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return !listener->statusesOf(PubSubStatusCategory::Reconnected).empty(); }));
    server->publish("chat", {{"after", true}});
    ASSERT_TRUE(waitForMessages(*listener, 1));
    EXPECT_EQ(listener->messages.front().payload->toJSON()["after"], true);
    EXPECT_EQ(errors(*listener), 2u);
}

} // namespace
