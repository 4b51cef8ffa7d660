#include "Server/Security/PasswordHasher.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <functional>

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

TEST_F(SignInThrottle, AnUnknownAddressCostsAPasswordDigestAsAWrongPasswordDoes) {
    // A count at which a digest takes a measurable time.
    constexpr int64_t kIterations = 200000;
    restartServer(
        [](server::SampleServerOptions& options) { options.passwordIterations = kIterations; });
    auto secondsFor = [&](const std::function<void()>& work) {
        auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    auto hash = [] { server::PasswordHasher::hash("not-the-password", kIterations); };
    const double digest = std::min(secondsFor(hash), secondsFor(hash));
    auto unknownSignIn = [&] {
        EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                                  form("nobody@members.example", "not-the-password"))),
                  "INVALID_CREDENTIALS");
    };
    // Two stay below the failures that start a wait; the quicker is compared.
    const double unknown = std::min(secondsFor(unknownSignIn), secondsFor(unknownSignIn));
    EXPECT_GT(unknown, digest / 2) << "digest " << digest << " s, unknown " << unknown << " s";
}

} // namespace
} // namespace qvtest
