/*
 * Sends hand-written GET requests to a server on a loopback port and checks the status and JSON of
 * its answers, along with what the server then holds: occupants, kept messages, grants and push
 * registrations. Most requests go through the fixture's get(), one after another; HeldBackRequest
 * uses a raw socket to keep one request open while others overtake it. Tests also call the server
 * directly to set keys, publish or make a client leave. Each test starts its own server, so keys,
 * messages and presence don't carry over.
 */
#include "Platform/Foundation/JSON.h"
#include "Server/PubSub/PubSubServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string_view>

using nlohmann::json;

namespace {

// A GET whose connection is made, and whose request is sent but for its last line: the server has
// taken the connection and handles the request only once finish() sends the rest.
class HeldBackRequest {
public:
    // If the connection or the first part of the request fails, the socket is closed and set to
    // -1. Check isConnected() before relying on the request being held; finish() on such an object
    // returns 0.
    HeldBackRequest(int port, const std::string& path) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Bounds each receive to ten seconds, so a server that never answers makes finish() return
        // 0 and doesn't hang the test.
        const timeval bound{10, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            !send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n")) {
            ::close(socket_);
            socket_ = -1;
        }
    }
    ~HeldBackRequest() {
        if (socket_ >= 0) ::close(socket_);
    }
    // A copy would close the same descriptor a second time.
    HeldBackRequest(const HeldBackRequest&) = delete;
    HeldBackRequest& operator=(const HeldBackRequest&) = delete;

    bool isConnected() const { return socket_ >= 0; }
    // The answer's status, or 0 when none came within ten seconds.
    int finish() {
        // The empty line ends the headers, and with it the request, so the server can handle it
        // from here on.
        if (!send("\r\n")) return 0;
        std::string answer;
        char buffer[512];
        // A receive may bring only part of the status line, so it reads on until the first line
        // break. A closed connection, an error or a time-out ends the loop with 0.
        while (answer.find("\r\n") == std::string::npos) {
            const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
            if (count <= 0) return 0;
            answer.append(buffer, static_cast<size_t>(count));
        }
        const size_t space = answer.find(' ');
        // For "HTTP/1.1 200 OK" the first space is at index 8; atoi reads from index 9 and stops
        // at the next space, giving 200.
        return space == std::string::npos ? 0 : std::atoi(answer.c_str() + space + 1);
    }

private:
    // A partial send counts as a failure. MSG_NOSIGNAL turns a write to a closed connection into
    // an error, where the default signal would end the test process.
    bool send(std::string_view bytes) {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    int socket_ = -1;
};

// The server side heard through plain HTTP, for the answers the client does not read.
class PubSubServerProtocol : public testing::Test {
protected:
    PubSubServerProtocol() {
        options.subscribeKey = "sub-c";
        options.publishKey = "pub-c";
        // Lower than the 100 messages kept per channel, so that a full channel needs several
        // answers.
        options.messagesPerAnswer = 40;
        // The server asks this while it handles a request, on a thread other than the test's,
        // hence the atomic flag.
        options.clientHasGone = [this] { return clientGone.load(); };
    }

    void SetUp() override {
        server = std::make_unique<qvserver::PubSubServer>(options);
        ASSERT_GT(server->start(), 0);
        http = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    std::pair<int, json> get(const std::string& path) {
        // Gives status 0 when no answer came at all, which is how tests recognise a dropped
        // request. A body that isn't JSON gives a discarded value and doesn't throw.
        auto result = http->Get(path.c_str());
        if (!result) return {0, nullptr};
        return {result->status, json::parse(result->body, nullptr, false)};
    }

    // Whether the server finds the client of the request it handles gone.
    std::atomic<bool> clientGone{false};
    qvserver::PubSubServerOptions options;
    // Members are destroyed in reverse order: the HTTP client goes first, then the server, and
    // only after it the flag that the server's callback reads.
    std::unique_ptr<qvserver::PubSubServer> server;
    std::unique_ptr<httplib::Client> http;
};

TEST_F(PubSubServerProtocol, RefusesUnknownKeysAndAuthValues) {
    auto [status, body] = get("/v2/subscribe/other/a/0?tt=0&uuid=u");
    EXPECT_EQ(status, 400);
    EXPECT_EQ(body["message"], "Invalid Subscribe Key");
    server->setAuthKeys({"granted"});
    std::tie(status, body) = get("/v2/subscribe/sub-c/a,b/0?tt=0&uuid=u&channel-group=cg&auth=x");
    EXPECT_EQ(status, 403);
    // The refusal names the channels and groups that were asked for, each in its own list.
    EXPECT_EQ(body, json::parse(R"({"status":403,"service":"Access Manager","error":true,
        "message":"Forbidden","payload":{"channels":["a","b"],"channel-groups":["cg"]}})"));
    // The auth value is accepted here, so the 400 comes from the publish key alone.
    std::tie(status, body) = get("/publish/wrong/sub-c/0/a/0/1?uuid=u&auth=granted");
    EXPECT_EQ(status, 400);
    EXPECT_EQ(body, json::parse(R"([0,"Invalid Key"])"));
}

TEST_F(PubSubServerProtocol, AGrantedKeyReadsOnlyWhatItsGrantNames) {
    server->grant("member", {{"notes"}, {"cg"}});
    // A path with "," for its channels asks for groups only. The grant for "cg" also covers its
    // presence name "cg-pnpres", and one name outside the grant refuses the whole request, as
    // "notes,other" shows.
    const struct {
        const char* path;
        int status;
    } cases[] = {
        {"/v2/subscribe/sub-c/notes/0?tt=0&uuid=u&auth=member", 200},
        {"/v2/subscribe/sub-c/,/0?tt=0&uuid=u&channel-group=cg,cg-pnpres&auth=member", 200},
        {"/v2/subscribe/sub-c/notes,other/0?tt=0&uuid=u&auth=member", 403},
        {"/v2/subscribe/sub-c/,/0?tt=0&uuid=u&channel-group=cg,cg2&auth=member", 403},
        {"/v2/presence/sub-key/sub-c/channel/notes/heartbeat?uuid=u&auth=member", 200},
        {"/v2/presence/sub-key/sub-c/channel/other/leave?uuid=u&auth=member", 403},
        {"/v1/push/sub-key/sub-c/devices/ab01?add=notes&type=apns&uuid=u&auth=member", 200},
        {"/v1/push/sub-key/sub-c/devices/ab01?add=other&type=apns&uuid=u&auth=member", 403},
        // Writing needs full access.
        {"/publish/pub-c/sub-c/0/notes/0/1?uuid=u&auth=member", 403},
        {"/v1/channel-registration/sub-key/sub-c/channel-group/cg?add=other&uuid=u&auth=member",
         403},
        // With grants set, a key without one is refused.
        {"/v2/subscribe/sub-c/notes/0?tt=0&uuid=u&auth=stranger", 403},
        {"/v2/subscribe/sub-c/notes/0?tt=0&uuid=u", 403},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get(c.path).first, c.status) << c.path;

    server->revoke("member");
    EXPECT_EQ(get("/v2/subscribe/sub-c/notes/0?tt=0&uuid=u&auth=member").first, 200)
        << "with no keys and no grants left nobody is checked";
    // A full key works beside grants and isn't limited by them: it publishes to and reads "other",
    // which no grant names.
    server->setAuthKeys({"full"});
    server->grant("member", {{"notes"}, {}});
    EXPECT_EQ(get("/publish/pub-c/sub-c/0/other/0/1?uuid=u&auth=full").first, 200);
    EXPECT_EQ(get("/v2/subscribe/sub-c/other/0?tt=0&uuid=u&auth=full").first, 200);
}

TEST_F(PubSubServerProtocol, KeepsTheLatestMessagesAndCutsLongAnswersAtTheirLastMessage) {
    // The handshake comes before the messages, so its cursor lies before all of them and the polls
    // can read from the oldest one kept.
    auto [status, handshake] = get("/v2/subscribe/sub-c/busy/0?tt=0&uuid=u");
    ASSERT_EQ(status, 200);
    const std::string start = handshake["t"]["t"];
    EXPECT_EQ(start.size(), 17u);
    for (int n = 0; n < 150; ++n)
        server->publish("busy", {{"n", n}});
    std::vector<int> received;
    std::string cursor = start;
    // With at most 40 messages in an answer, 100 take at least three polls. An empty answer fails
    // the ASSERT and ends the test, so the loop can't run on without progress.
    while (received.size() < 100) {
        auto [pollStatus, answer] = get("/v2/subscribe/sub-c/busy/0?tt=" + cursor + "&tr=4&uuid=u");
        ASSERT_EQ(pollStatus, 200);
        ASSERT_FALSE(answer["m"].empty());
        EXPECT_LE(answer["m"].size(), 40u);
        for (const auto& envelope : answer["m"])
            received.push_back(envelope["d"]["n"]);
        // A cut answer gives the time of its own last message as the cursor and not the current
        // time. Otherwise the next poll would skip the messages that didn't fit.
        EXPECT_EQ(answer["t"]["t"], answer["m"].back()["p"]["t"]);
        cursor = answer["t"]["t"];
    }
    // The first 50 fell out of the channel's 100.
    EXPECT_EQ(received.size(), 100u);
    EXPECT_EQ(received.front(), 50);
    EXPECT_EQ(received.back(), 149);
}

TEST_F(PubSubServerProtocol, PublishesByPathWithMetaAndRefusesWhatIsNotJSON) {
    auto [handshakeStatus, handshake] = get("/v2/subscribe/sub-c/news/0?tt=0&uuid=reader");
    const std::string cursor = handshake["t"]["t"];
    // The message is {"url":"a/b"} in percent-encoding. Its %2F must not split the path, or the
    // message would be cut at the slash.
    auto [status, sent] = get("/publish/pub-c/sub-c/0/news/0/%7B%22url%22%3A%22a%2Fb%22%7D"
                              "?uuid=writer&meta=%7B%22lang%22%3A%22en%22%7D");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(sent[0], 1);
    EXPECT_EQ(sent[1], "Sent");
    auto [pollStatus, answer] = get("/v2/subscribe/sub-c/news/0?tt=" + cursor + "&uuid=reader");
    ASSERT_EQ(answer["m"].size(), 1u);
    const auto& envelope = answer["m"][0];
    EXPECT_EQ(envelope["d"], json({{"url", "a/b"}}));
    EXPECT_EQ(envelope["u"], json({{"lang", "en"}}));
    EXPECT_EQ(envelope["i"], "writer");
    EXPECT_EQ(envelope["c"], "news");
    // The token the publisher is given is the one the reader sees on the message.
    EXPECT_EQ(envelope["p"]["t"], sent[2]);
    struct Case {
        std::string message;
        int status;
    };
    // The first message is "{nope", which isn't JSON. The other two are well-formed nested arrays,
    // 600 and 500 deep: nesting is bounded, so the deeper one is refused as invalid and the other
    // is taken.
    for (const auto& c : std::vector<Case>{{"%7Bnope", 400},
                                           {std::string(600, '[') + std::string(600, ']'), 400},
                                           {std::string(500, '[') + std::string(500, ']'), 200}}) {
        std::tie(status, sent) = get("/publish/pub-c/sub-c/0/news/0/" + c.message + "?uuid=writer");
        EXPECT_EQ(status, c.status) << c.message.size();
        if (c.status == 400) {
            EXPECT_EQ(sent, json::parse(R"([0,"Invalid JSON"])"));
        }
    }
}

TEST_F(PubSubServerProtocol, AnswersHereNowWhereNowAndStateChanges) {
    const std::string heartbeat = "/v2/presence/sub-key/sub-c/channel/room,hall/heartbeat?uuid=";
    get(heartbeat + "u1&state=%7B%22mood%22%3A%22calm%22%7D");
    get(heartbeat + "u2");
    get(heartbeat + "u1&state=%7B%22mood%22%3A%22busy%22%7D");
    // Asks for the states as well, so each occupant is an object with uuid and state; without
    // that, as for the two channels below, the occupants are plain strings. The second heartbeat
    // of u1 replaced its mood and didn't add an occupant.
    auto [status, here] = get("/v2/presence/sub-key/sub-c/channel/room?uuid=x&state=1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(here["occupancy"], 2);
    EXPECT_EQ(here["uuids"][0], json({{"uuid", "u1"}, {"state", {{"mood", "busy"}}}}));
    std::tie(status, here) = get("/v2/presence/sub-key/sub-c/channel/room,hall?uuid=x");
    EXPECT_EQ(here["payload"]["total_channels"], 2);
    // Adds up the channels, not the people: u1 and u2 are in both, which makes 2 + 2.
    EXPECT_EQ(here["payload"]["total_occupancy"], 4);
    EXPECT_EQ(here["payload"]["channels"]["hall"]["uuids"], json({"u1", "u2"}));
    std::tie(status, here) = get("/v2/presence/sub-key/sub-c/uuid/u2?uuid=x");
    EXPECT_EQ(here["payload"]["channels"], json({"hall", "room"}));

    // The events went out on the presence channel: two joins each, then a state change.
    auto [pollStatus, events] = get("/v2/subscribe/sub-c/room-pnpres/0?tt=1&uuid=watcher");
    // The poll starts from cursor 1, which is not a handshake and lies before the events, so it
    // returns them all at once without waiting for news.
    std::vector<std::string> actions;
    for (const auto& envelope : events["m"])
        actions.push_back(envelope["d"]["action"]);
    // The joins are those of u1 and u2; the third heartbeat comes from a client already present
    // and gives a state change, not another join.
    EXPECT_EQ(actions, (std::vector<std::string>{"join", "join", "state-change"}));
    EXPECT_EQ(events["m"][2]["d"]["state"], json({{"mood", "busy"}}));
}

// A subscribe or heartbeat whose client closed before it was handled may come after that client's
// leave: it is dropped and announces nobody, so the leave stands.
TEST_F(PubSubServerProtocol, ARequestItsClientGaveUpAnnouncesNobody) {
    const std::vector<std::string> announcing = {
        "/v2/subscribe/sub-c/room/0?tt=0&uuid=u1",
        "/v2/presence/sub-key/sub-c/channel/room/heartbeat?uuid=u1",
    };
    const std::string hereNow = "/v2/presence/sub-key/sub-c/channel/room?uuid=x";
    for (const auto& path : announcing) {
        clientGone = true;
        // The server drops the request without an answer, which get() reports as status 0.
        EXPECT_EQ(get(path).first, 0) << path << " was answered";
        clientGone = false;
        // Runs with the flag cleared, as a request whose client is waiting, and finds that the
        // dropped one left nobody behind.
        EXPECT_EQ(get(hereNow).second["occupancy"], 0) << path << " announced its client";
    }
    get(announcing[1]);
    EXPECT_EQ(get(hereNow).second["occupancy"], 1) << "a heartbeat whose client waits announces it";
}

// A subscribe or heartbeat that its client sent before leaving a channel may be handled after the
// leave (it waited for a thread): the leave stands, on that channel only. One sent after the leave
// joins again.
TEST_F(PubSubServerProtocol, ARequestSentBeforeALeaveAndHandledAfterItRejoinsNobody) {
    const std::vector<std::string> me = {"u1"};
    for (const std::string path :
         {"/v2/subscribe/sub-c/room,hall/0?tt=0&uuid=u1",
          "/v2/presence/sub-key/sub-c/channel/room,hall/heartbeat?uuid=u1"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(get(path).first, 200);
        // The connection must be made before the leave, since that is what places this request
        // ahead of it. The first request has already put u1 in both channels.
        HeldBackRequest late(server->port(), path);
        ASSERT_TRUE(late.isConnected());
        EXPECT_EQ(get("/v2/presence/sub-key/sub-c/channel/room/leave?uuid=u1").first, 200);
        // The late request is still answered with 200; only its join to "room" is ignored, while
        // "hall", which u1 never left, keeps u1.
        EXPECT_EQ(late.finish(), 200);
        EXPECT_EQ(server->occupants("room"), std::vector<std::string>{})
            << "the request sent before the leave undid it";
        EXPECT_EQ(server->occupants("hall"), me);

        ASSERT_EQ(get(path).first, 200);
        EXPECT_EQ(server->occupants("room"), me) << "the request sent after the leave";
        // Takes u1 out of both channels, so the second path starts from an empty state like the
        // first.
        server->leave("u1");
    }
}

TEST_F(PubSubServerProtocol, RecordsHTTP2DeviceRegistrationsWithTheirTopic) {
    auto [status, body] = get("/v2/push/sub-key/sub-c/devices-apns2/ab01?add=news&uuid=u&"
                              "environment=production&topic=com.quovana.app");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(body, json::parse(R"([1,"Modified Channels"])"));
    auto registrations = server->pushRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].type, "apns2");
    EXPECT_EQ(registrations[0].environment, "production");
    EXPECT_EQ(registrations[0].topic, "com.quovana.app");
    // The same device without "add" lists its channels. The parameters come in another order than
    // in the registration, which must make no difference.
    std::tie(status, body) = get("/v2/push/sub-key/sub-c/devices-apns2/"
                                 "ab01?uuid=u&topic=com.quovana.app&environment=production");
    EXPECT_EQ(body, json({"news"}));
    // Without a topic the registration is refused.
    std::tie(status, body) = get("/v2/push/sub-key/sub-c/devices-apns2/ab01?add=news&uuid=u");
    EXPECT_EQ(status, 400);
}

TEST_F(PubSubServerProtocol, InvalidUTF8NeverBreaksAnAnswer) {
    server->setAuthKeys({"granted"});
    auto [status, body] = get("/v2/subscribe/sub-c/%FF/0?tt=0&uuid=u");
    EXPECT_EQ(status, 403);
    // The byte FF can't occur in UTF-8, so the answer carries the replacement character U+FFFD, EF
    // BF BD in bytes, in its place.
    EXPECT_EQ(body["payload"]["channels"][0], "\xEF\xBF\xBD");
    // Emptying the keys turns the checks off, so the requests below need no auth value.
    server->setAuthKeys({});
    auto [handshakeStatus, handshake] = get("/v2/subscribe/sub-c/raw/0?tt=0&uuid=u");
    const std::string cursor = handshake["t"]["t"];
    // Publishing directly puts the bad byte into the channel without any parsing of a request. The
    // library's dump() throws on invalid UTF-8 by default, so the answer depends on the byte being
    // replaced when it is written out.
    server->publish("raw", json("bad \xFF byte"));
    auto [pollStatus, answer] = get("/v2/subscribe/sub-c/raw/0?tt=" + cursor + "&uuid=u");
    EXPECT_EQ(pollStatus, 200);
    EXPECT_EQ(answer["m"][0]["d"], "bad \xEF\xBF\xBD byte");
}

} // namespace
