#include "Platform/Foundation/JSON.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Server/RawConnection.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <memory>
#include <vector>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using namespace std::chrono_literals;

// Held subscribe requests against the thread pools they run on. Every hold lasts 120 s, so a
// request that waits behind one waits far past the bounds below.
class HeldPolls : public ServerTestFixture {
protected:
    HeldPolls() : ServerTestFixture(Publishing::Service) {}

    struct Poll {
        std::unique_ptr<RawConnection> connection;
        std::string channel;
    };

    // A session of the member holding a subscribe to its notifications channel, sent with the
    // method and with `prefix` in place of "/v2/subscribe/".
    Poll holdPoll(size_t member, const std::string& device, const std::string& method = "GET",
                  const std::string& prefix = "/v2/subscribe/") {
        const auto session = pubSubSession(member, device);
        const std::string channel = server::ChannelNames::notifications(session.profileID);
        const std::string cursor = handshake(session, channel);
        EXPECT_FALSE(cursor.empty());
        std::string path = session.subscribePath(channel) + "&tt=" + cursor;
        path.replace(0, std::string_view("/v2/subscribe/").size(), prefix);
        auto connection = std::make_unique<RawConnection>(sampleServer->port());
        EXPECT_TRUE(connection->send(method + " " + path +
                                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n"
                                     "Connection: close\r\n\r\n"));
        return {std::move(connection), channel};
    }

    bool waitForHeld(size_t count) {
        return runMainLoopUntil([&] { return sampleServer->pubSub().heldRequestCount() == count; });
    }
};

// Probe: on a server of four ordinary workers, four sessions of one member hold subscribes sent
// as POST or with letters of "subscribe" percent-encoded; then another member asks for the feed.
// The long-poll check once read the raw request line while the routes read the decoded path, so
// these held the ordinary workers and the feed waited out their hold.
TEST_F(HeldPolls, EverySpellingOfASubscribeIsHeldApartFromTheOrdinaryWorkers) {
    restartServer([](server::SampleServerOptions& options) {
        options.pubSubHoldSeconds = 120;
        options.workerThreads = 4;
    });
    struct Spelling {
        const char* method;
        const char* prefix;
    };
    const Spelling spellings[] = {{"POST", "/v2/subscribe/"},
                                  {"GET", "/v2/%73ubscribe/"},
                                  {"GET", "/v2/subscrib%65/"},
                                  {"GET", "/v2/%73%75bscribe/"}};
    std::vector<Poll> polls;
    for (const auto& spelling : spellings)
        polls.push_back(holdPoll(0, "device-" + std::to_string(polls.size()), spelling.method,
                                 spelling.prefix));
    ASSERT_TRUE(waitForHeld(4));
    auto client = signedIn(1);
    EXPECT_EQ(feedStatusWithin(client->token(), 10.0), 200);
}

// Probe: four sessions hold subscribes, then their clients close the connections. A hold once
// kept its thread for the whole 120 s after its client had gone.
TEST_F(HeldPolls, AHoldEndsWhenItsClientClosesTheConnection) {
    restartServer([](server::SampleServerOptions& options) { options.pubSubHoldSeconds = 120; });
    std::vector<Poll> polls;
    for (int i = 0; i < 4; ++i)
        polls.push_back(holdPoll(0, "device-" + std::to_string(i)));
    ASSERT_TRUE(waitForHeld(4));
    polls.erase(polls.begin(), polls.begin() + 3);
    EXPECT_TRUE(waitForHeld(1));
    polls.clear();
    EXPECT_TRUE(waitForHeld(0));
}

// Probe: with eight long-poll threads, two members hold four subscribes each; then a third member
// subscribes and a notification is published for her. Her poll once waited behind the others'
// holds; now the member holding the most gives one of them up at once.
TEST_F(HeldPolls, AMemberWhoHoldsNoneIsServedWhenEveryLongPollThreadIsTaken) {
    restartServer([](server::SampleServerOptions& options) {
        options.pubSubHoldSeconds = 120;
        options.longPollThreads = 8;
    });
    std::vector<Poll> polls;
    for (size_t member : {0, 1})
        for (int i = 0; i < 4; ++i)
            polls.push_back(
                holdPoll(member, "device-" + std::to_string(member) + "-" + std::to_string(i)));
    ASSERT_TRUE(waitForHeld(8));

    Poll newcomer = holdPoll(2, "newcomer");
    sampleServer->pubSub().publish(newcomer.channel, nlohmann::json("for the newcomer"));
    ASSERT_EQ(newcomer.connection->status(10s), 200);
    EXPECT_NE(newcomer.connection->readToClose(10s).find("for the newcomer"), std::string::npos);
    size_t givenUp = 0;
    for (auto& poll : polls)
        if (poll.connection->status(0ms) == 200) ++givenUp;
    EXPECT_GE(givenUp, 1u);
    EXPECT_LE(givenUp, 2u) << "only what the newcomer's poll needed";
}

} // namespace
} // namespace qvtest
