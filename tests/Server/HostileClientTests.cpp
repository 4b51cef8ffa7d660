#include "Platform/Foundation/JSON.h"
#include "tests/Server/RawConnection.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <zlib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using namespace std::chrono_literals;

class HostileClients : public ServerTestFixture {
protected:
    HostileClients() : ServerTestFixture(Publishing::Service) {}

    std::string head(const std::string& method, const std::string& path,
                     const std::string& headers = "") {
        return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers;
    }
};

// Held requests and slow clients take no thread an ordinary request needs: 100 connections that
// never finish their headers and 70 subscribe requests of one member, then a feed request.
TEST_F(HostileClients, SlowSocketsAndHeldPollsLeaveOrdinaryRequestsAnswered) {
    restartServer([](server::SampleServerOptions& options) { options.pubSubHoldSeconds = 120; });
    auto client = signedIn(0);
    auto config = nlohmann::json::parse(
        send(HTTPMethod::GET, "messenger/config/", "", client->token()).body, nullptr, false);
    const auto& keys = config["keys"];
    const std::string subscribe = "/v2/subscribe/" + keys.value("subscribeKey", "") + "/" +
                                  config["channels"].value("notifications", "") +
                                  "/0?uuid=" + keys.value("uuid", "") +
                                  "&auth=" + keys.value("apiKey", "");
    auto handshake = nlohmann::json::parse(fetch(sampleServer->origin() + subscribe + "&tt=0").body,
                                           nullptr, false);
    const std::string cursor = handshake["t"].value("t", "");

    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<RawConnection>(sampleServer->port()));
        ASSERT_TRUE(slow.back()->send(head("GET", "/api/v1/stream/summary/") + "X-Slow: 1"));
    }
    std::vector<std::unique_ptr<RawConnection>> polls;
    for (int i = 0; i < 70; ++i) {
        polls.push_back(std::make_unique<RawConnection>(sampleServer->port()));
        ASSERT_TRUE(polls.back()->send(head("GET", subscribe + "&tt=" + cursor) + "\r\n"));
    }

    // Well within a second on an idle machine; the bound leaves room for the sanitizers on a
    // loaded one and is still far below the polls' hold, which once kept every thread.
    EXPECT_EQ(feedStatusWithin(client->token(), 10.0), 200);

    // The member's older polls are answered empty; at most a few, the newest, stay held.
    EXPECT_TRUE(runMainLoopUntil([&] {
        size_t answered = 0;
        for (auto& poll : polls)
            if (poll->status(0ms) == 200) ++answered;
        return answered >= 66;
    }));
}

// Probe: with a read deadline of 60 s, twelve connections (more than the eight workers) send the
// headers of a 100-byte form and 8 bytes of it, then nothing; then a feed request. Bodies were
// read on the workers, so the feed waited for the slow bodies' deadline. Also a body that sends
// its first window and then stalls, which a worker reads, is cut once it falls behind the
// minimum rate, long before the deadline.
TEST_F(HostileClients, ASlowBodyHoldsNoWorkerOthersNeed) {
    restartServer([](server::SampleServerOptions& options) { options.readDeadline = 60s; });
    auto client = signedIn(0);
    const std::string form = "Authorization: Token " + client->token() +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawConnection>(sampleServer->port()));
        ASSERT_TRUE(slow.back()->send(
            head("POST", "/api/v1/data/news_0001/flag/", form + "Content-Length: 100\r\n") +
            "\r\ncomment="));
    }

    EXPECT_EQ(feedStatusWithin(client->token(), 10.0), 200);

    RawConnection stalled(sampleServer->port());
    ASSERT_TRUE(stalled.send(
        head("POST", "/api/v1/data/news_0001/flag/", form + "Content-Length: 200000\r\n") +
        "\r\ncomment=" + std::string(20 * 1024, 'x')));
    EXPECT_TRUE(stalled.closesWithin(20s));
}

// Sends each connection the same few bytes ten times a second, as a client kept just above the
// minimum rate would, until stopped or for a bounded time at most.
class Trickle {
public:
    Trickle(std::vector<std::unique_ptr<RawConnection>>& connections, size_t bytesPerSecond)
        : thread_([this, &connections, bytesPerSecond] {
              const std::string bytes(bytesPerSecond / 10, 'x');
              const auto end = std::chrono::steady_clock::now() + 20s;
              std::unique_lock lock(mutex_);
              for (auto next = std::chrono::steady_clock::now();
                   !stopped_.wait_until(lock, next, [this] { return stop_; }) &&
                   std::chrono::steady_clock::now() < end;
                   next += 100ms) {
                  for (auto& connection : connections)
                      connection->send(bytes);
              }
          }) {}
    ~Trickle() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        stopped_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stop_ = false;
    std::thread thread_;
};

// Probe: connections send the head of a sign-in with a large body and its first 16 KB at once,
// then 24 KB a second, above the minimum rate, with more of them than there are workers. Each
// held a worker until its deadline and members' requests waited. A length past what the sign-in
// takes is now refused at once; bodies it may take are read on threads of their own.
TEST_F(HostileClients, BodiesKeptJustAboveTheRateLeaveMembersAnswered) {
    restartServer([](server::SampleServerOptions& options) {
        options.workerThreads = 8;
        options.readDeadline = 30s;
    });
    auto client = signedIn(0);
    struct Case {
        size_t contentLength;
        std::optional<int> refusal;
    };
    for (const Case& c : {Case{10 * 1024 * 1024, 413}, Case{200 * 1024, std::nullopt}}) {
        SCOPED_TRACE(c.contentLength);
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < 24; ++i) {
            slow.push_back(std::make_unique<RawConnection>(sampleServer->port()));
            slow.back()->send(head("POST", "/api/v1/auth/",
                                   "Content-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: " +
                                       std::to_string(c.contentLength) + "\r\n") +
                              "\r\nemail=" + std::string(16 * 1024, 'x'));
        }
        {
            Trickle trickle(slow, 24 * 1024);
            // Within a second on an idle machine; the bound leaves room for the sanitizers on a
            // loaded one and is far below the bodies' deadline, which once held every worker.
            for (int probe = 0; probe < 3; ++probe)
                EXPECT_EQ(feedStatusWithin(client->token(), 5.0), 200) << "probe " << probe;
        }
        if (c.refusal) {
            for (auto& connection : slow)
                EXPECT_EQ(connection->status(10s), c.refusal);
        }
    }
}

// A client that asks to be told before it sends its body is told once, by the gate, and its
// request is then answered as usual.
TEST_F(HostileClients, AClientThatWaitsForContinueIsToldOnce) {
    auto client = signedIn(0);
    RawConnection waiting(sampleServer->port());
    ASSERT_TRUE(waiting.send(head("POST", "/api/v1/data/news_0001/flag/",
                                  "Authorization: Token " + client->token() +
                                      "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                      "Expect: 100-continue\r\nContent-Length: 16\r\n") +
                             "\r\n"));
    ASSERT_EQ(waiting.status(10s), 100);
    ASSERT_TRUE(waiting.send("comment=Old+news"));
    const std::string answers = waiting.readToClose(10s);
    size_t continues = 0;
    for (size_t at = answers.find(" 100 Continue"); at != std::string::npos;
         at = answers.find(" 100 Continue", at + 1))
        ++continues;
    EXPECT_EQ(continues, 1u) << answers;
    EXPECT_NE(answers.find("HTTP/1.1 200"), std::string::npos) << answers;
    EXPECT_NE(answers.find("SUCCESS"), std::string::npos) << answers;
}

TEST_F(HostileClients, HeadersPastTheLimitsAreRefusedWith431) {
    RawConnection endless(sampleServer->port());
    ASSERT_TRUE(endless.send(head("GET", "/api/v1/stream/summary/")));
    const std::string line = "X-Filler: " + std::string(1000, 'f') + "\r\n";
    for (size_t sent = 0; sent < 4 * 1024 * 1024 && endless.send(line); sent += line.size()) {
    }
    EXPECT_EQ(endless.status(10s), 431);

    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "X-Header-" + std::to_string(i) + ": a\r\n";
    RawConnection counted(sampleServer->port());
    ASSERT_TRUE(counted.send(head("GET", "/api/v1/stream/summary/", many) + "\r\n"));
    EXPECT_EQ(counted.status(10s), 431);

    std::string some;
    for (int i = 0; i < 50; ++i)
        some += "X-Header-" + std::to_string(i) + ": a\r\n";
    RawConnection usual(sampleServer->port());
    ASSERT_TRUE(usual.send(head("GET", "/api/v1/stream/summary/", some) + "\r\n"));
    EXPECT_EQ(usual.status(10s), 401) << "the API answers; it wants a session";
}

TEST_F(HostileClients, ChunkedAndInflatedBodiesPastTheLimitAreRefusedWith413) {
    auto client = signedIn(0);
    const std::string authorization = "Authorization: Token " + client->token() + "\r\n";
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";

    RawConnection chunked(sampleServer->port());
    ASSERT_TRUE(chunked.send(head("POST", "/api/v1/data/news_0001/flag/",
                                  authorization + form + "Transfer-Encoding: chunked\r\n") +
                             "\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    for (int i = 0; i < 256 && chunked.send(chunk); ++i) {
    }
    EXPECT_EQ(chunked.status(10s), 413);

    // 16 MiB of one letter deflate to a few kilobytes.
    std::string plain = "comment=" + std::string(16 * 1024 * 1024, 'x');
    uLongf size = compressBound(uLong(plain.size()));
    std::string deflated(size, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                        reinterpret_cast<const Bytef*>(plain.data()), uLong(plain.size()), 9),
              Z_OK);
    deflated.resize(size);
    const std::string deflate =
        "Content-Encoding: deflate\r\nContent-Length: " + std::to_string(deflated.size()) + "\r\n";
    RawConnection inflated(sampleServer->port());
    ASSERT_TRUE(
        inflated.send(head("POST", "/api/v1/data/news_0001/flag/", authorization + form + deflate) +
                      "\r\n" + deflated));
    EXPECT_EQ(inflated.status(10s), 413);
    EXPECT_NE(inflated.readToClose(10s).find("FILE_TOO_LARGE"), std::string::npos);

    RawConnection elsewhere(sampleServer->port());
    ASSERT_TRUE(elsewhere.send(head("POST", "/publish/p/s/0/c/0", deflate) + "\r\n" + deflated));
    EXPECT_EQ(elsewhere.status(10s), 415);

    // A small chunked body is read as before.
    RawConnection small(sampleServer->port());
    ASSERT_TRUE(small.send(head("POST", "/api/v1/data/news_0001/flag/",
                                authorization + form + "Transfer-Encoding: chunked\r\n") +
                           "\r\nf\r\ncomment=Old%20ne\r\n2\r\nws\r\n0\r\n\r\n"));
    EXPECT_EQ(small.status(10s), 200);
    EXPECT_NE(small.readToClose(10s).find("SUCCESS"), std::string::npos);
}

TEST_F(HostileClients, AConnectionThatStopsMidRequestIsClosedAtItsDeadline) {
    restartServer([](server::SampleServerOptions& options) { options.readDeadline = 500ms; });
    RawConnection silent(sampleServer->port());
    ASSERT_TRUE(silent.send("GET /api/v1/stream/summary/ HTTP/1.1\r\nHo"));
    EXPECT_TRUE(silent.closesWithin(3s));

    auto client = signedIn(0);
    RawConnection slowBody(sampleServer->port());
    ASSERT_TRUE(slowBody.send(
        head("POST", "/api/v1/data/news_0001/flag/",
             "Authorization: Token " + client->token() + "\r\nContent-Length: 100\r\n") +
        "\r\ncomment="));
    EXPECT_TRUE(slowBody.closesWithin(3s));
}

// Requests sent back to back on one connection are each answered: reading one request's head
// takes nothing of the next.
TEST_F(HostileClients, RequestsSentTogetherOnOneConnectionAreEachAnswered) {
    restartServer([](server::SampleServerOptions& options) { options.requestsPerConnection = 10; });
    RawConnection connection(sampleServer->port());
    ASSERT_TRUE(connection.send(head("GET", "/api/v1/countries") + "\r\n" +
                                head("GET", "/api/v1/countries") + "Connection: close\r\n\r\n"));
    const std::string answers = connection.readToClose(10s);
    size_t count = 0;
    for (size_t at = answers.find("HTTP/1.1 "); at != std::string::npos;
         at = answers.find("HTTP/1.1 ", at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << answers.substr(0, 400);
}

} // namespace
} // namespace qvtest
