#include "Platform/Device/GoogleUser.h"
#include "Platform/Foundation/JSON.h"
#include "Server/Security/RateLimit.h"
#include "tests/Server/ServerTestFixture.h"

namespace qvtest {
namespace {

using platform::HTTPMethod;
using server::RateLimit;
using namespace std::chrono_literals;
using RateLimits = ServerTestFixture;

TEST(RateLimit, AllowsABurstThenTheSustainedRatePerKey) {
    RateLimit::Clock::time_point now{std::chrono::hours(1)};
    RateLimit limit(3, 0.5, [&now] { return now; });
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limit.take("a")) << i;
    EXPECT_FALSE(limit.take("a"));
    EXPECT_TRUE(limit.take("b")) << "each key has its own allowance";
    now += 1s;
    EXPECT_FALSE(limit.take("a")) << "half an event has come back";
    now += 1s;
    EXPECT_TRUE(limit.take("a"));
    EXPECT_FALSE(limit.take("a"));
    now += 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limit.take("a")) << "never more than the burst: " << i;
    EXPECT_FALSE(limit.take("a"));
}

// Probe: new members made one after another from one address, by the name step and by a first
// Google sign-in. Fifty were once made in five seconds, multiplying every per-member limit; now
// the address gets a few, and signing in to a member already made is no sign-up.
TEST_F(RateLimits, SignUpsFromOneAddressAreThrottled) {
    const std::string google = "access_token=" + platform::GoogleUser::sample().accessToken;
    std::vector<std::string> codes = {statusCode(send(HTTPMethod::POST, "auth/google/", google))};
    for (int i = 1; i < 12; ++i) {
        const std::string name = "newcomer" + std::to_string(i);
        const std::string body = "email=" + name +
                                 "%40newcomers.example&firstName=New&lastName=Comer&"
                                 "password=Quiet-Lantern-33";
        codes.push_back(statusCode(send(HTTPMethod::POST, "wizard/QVSUW_STEP0200_NAME/", body)));
    }
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "SUCCESS"), 10);
    EXPECT_EQ(codes.back(), "TOO_MANY_SIGNUPS");
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/google/", google)), "SUCCESS");
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                              "email=" + member(0).email + "&password=" + member(0).password)),
              "SUCCESS");
}

// Probe: one member posts messages as fast as the loopback carries them. A thousand once went
// through in a second; now the member's changes are refused past a burst and a rate, while his
// reads and another member's changes go on.
TEST_F(RateLimits, OneMembersChangesAreThrottledAndNobodyElses) {
    // A slow rate, so the burst runs out however slowly this machine sends.
    restartServer([](server::SampleServerOptions& options) {
        options.memberWriteBurst = 20;
        options.memberWritesPerSecond = 0.1;
    });
    auto writer = signedIn(0, "writer");
    auto other = signedIn(1, "other");
    const auto answer =
        nlohmann::json::parse(send(HTTPMethod::POST, "messenger/chat/",
                                   "profile_id=" + member(1).profileID, writer->token())
                                  .body,
                              nullptr, false);
    ASSERT_TRUE(answer.is_object() && answer["chat"].is_object()) << answer.dump();
    const std::string chat = answer["chat"].value("chatId", "");
    ASSERT_FALSE(chat.empty());
    int sent = 0;
    std::string code = "SUCCESS";
    while (code == "SUCCESS" && sent < 100) {
        code = statusCode(
            send(HTTPMethod::POST, "messenger/publish/",
                 "identifier=" + chat + "&local_uuid=L-" + std::to_string(sent) + "&message=Hello",
                 writer->token()));
        ++sent;
    }
    EXPECT_EQ(code, "TOO_MANY_REQUESTS");
    EXPECT_LE(sent, 25);
    EXPECT_EQ(
        statusCode(send(HTTPMethod::GET, "messenger/history/" + chat + "/", "", writer->token())),
        "SUCCESS");
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "messenger/publish/",
                              "identifier=" + chat + "&local_uuid=R-1&message=Hi", other->token())),
              "SUCCESS");
}

} // namespace
} // namespace qvtest
