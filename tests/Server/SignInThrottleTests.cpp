#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <algorithm>
#include <chrono>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using SignInThrottle = ServerTestFixture;

std::string form(const std::string& email, const std::string& password) {
    return "email=" + email + "&password=" + password;
}

TEST_F(SignInThrottle, RepeatedFailuresStopGuessingForAWhileEvenWithTheRightPassword) {
    const auto liora = member(0);
    for (int i = 0; i < 40; ++i)
        send(HTTPMethod::POST, "auth/", form(liora.email, "guess-" + std::to_string(i)));
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, liora.password))),
              "TOO_MANY_ATTEMPTS");
    EXPECT_EQ(
        statusCode(send(HTTPMethod::POST, "auth/", form(member(1).email, member(1).password))),
        "TOO_MANY_ATTEMPTS")
        << "the address waits too";

    // The wait ends; the right password then signs in and clears the account's count.
    EXPECT_TRUE(runMainLoopUntil([&] {
        return statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, liora.password))) ==
               "SUCCESS";
    }));
}

TEST_F(SignInThrottle, AnUnknownAddressTakesAsLongAsAWrongPassword) {
    // Both digests at a count that takes a measurable time.
    restartServer(
        [](server::SampleServerOptions& options) { options.passwordIterations = 200000; });
    const auto liora = member(0);
    auto client = signedIn(0);
    ASSERT_EQ(statusCode(send(HTTPMethod::POST, "settings/password/",
                              "old_password=" + liora.password + "&new_password=Slow-Digest-123",
                              client->token())),
              "SUCCESS");
    auto secondsFor = [&](const std::string& email) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(email, "not-the-password"))),
                  "INVALID_CREDENTIALS");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Two of each stay below the failures that start a wait; the quicker of each is compared.
    const double member = std::min(secondsFor(liora.email), secondsFor(liora.email));
    const double unknown =
        std::min(secondsFor("nobody@members.example"), secondsFor("nobody@members.example"));
    EXPECT_GT(unknown, member / 3) << "member " << member << " s, unknown " << unknown << " s";
}

} // namespace
} // namespace qvtest
