#include "Server/Core/ServerContext.h"
#include "Server/Security/PasswordHasher.h"
#include "Server/Security/SignInThrottle.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <regex>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using server::SignInThrottle;
using namespace std::chrono_literals;
using SignInThrottleEndpoints = ServerTestFixture;

std::string form(const std::string& email, const std::string& password) {
    return "email=" + email + "&password=" + password;
}

// The throttle on a clock of the test's own.
struct ThrottleOnAClock {
    SignInThrottle::Clock::time_point now{std::chrono::hours(1)};
    SignInThrottle throttle{[this] { return now; }};

    void fail(const std::string& address, const std::string& account, int times) {
        for (int i = 0; i < times; ++i) {
            // Each failure is checked once its wait is over, as a patient guesser's would be.
            if (auto wait = throttle.waitFor(address, account)) now += *wait;
            throttle.failed(address, account);
        }
    }
    std::chrono::seconds waitFor(const std::string& address, const std::string& account) {
        return throttle.waitFor(address, account).value_or(0s);
    }
};

// Probe: twelve failures aimed at one member from one address, and ten at others. The throttle
// once counted per address and per account alone: every member on the address was refused, and
// the member himself for 128 s wherever he came from. Now the guessing pair waits, doubling to
// the cap, while other members on the address are not held and the member elsewhere waits
// seconds at most.
TEST(SignInThrottle, SlowsTheGuessingPairWithoutLockingOutTheMemberOrTheAddress) {
    ThrottleOnAClock clock;
    clock.fail("198.51.100.7", "liora", 12);
    clock.fail("198.51.100.7", "caspian", 4);
    EXPECT_EQ(clock.waitFor("198.51.100.7", "liora"), 128s);
    EXPECT_EQ(clock.waitFor("198.51.100.7", "caspian"), 0s) << "four failures are free";
    EXPECT_EQ(clock.waitFor("198.51.100.7", "odalys"), 0s) << "the address itself is not held";
    EXPECT_EQ(clock.waitFor("203.0.113.9", "liora"), SignInThrottle::kLongestAccountWait);
    clock.now += SignInThrottle::kLongestAccountWait;
    EXPECT_EQ(clock.waitFor("203.0.113.9", "liora"), 0s);
    EXPECT_GT(clock.waitFor("198.51.100.7", "liora"), 0s);

    // The member's own success clears his account and his pair, not the guesser's.
    clock.throttle.succeeded("203.0.113.9", "liora");
    EXPECT_EQ(clock.waitFor("203.0.113.9", "liora"), 0s);
    EXPECT_GT(clock.waitFor("198.51.100.7", "liora"), 0s);

    // The guesser's waits double up to the cap, and fade after a quiet spell as long.
    clock.fail("198.51.100.7", "liora", 20);
    EXPECT_EQ(clock.waitFor("198.51.100.7", "liora"), SignInThrottle::kLongestWait);
    clock.now += 2 * SignInThrottle::kLongestWait;
    clock.fail("198.51.100.7", "liora", 1);
    EXPECT_EQ(clock.waitFor("198.51.100.7", "liora"), 0s);
}

// Probe: ten wrong passwords for one member from the test's address, then other members and the
// member himself sign in from it. Every member on the address was once refused.
TEST_F(SignInThrottleEndpoints, GuessesAtOneMemberHoldNoOtherMemberOnTheAddress) {
    const auto liora = member(0);
    for (int i = 0; i < 10; ++i)
        send(HTTPMethod::POST, "auth/", form(liora.email, "guess-" + std::to_string(i)));
    for (size_t other : {1, 2})
        EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                                  form(member(other).email, member(other).password))),
                  "SUCCESS");

    // The pair's wait ends; the right password then signs in and clears the account's count.
    EXPECT_TRUE(runMainLoopUntil([&] {
        return statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, liora.password))) ==
               "SUCCESS";
    }));

    // Twelve failures of his account from elsewhere delay him here by seconds at most.
    for (int i = 0; i < 12; ++i)
        sampleServer->context().signInThrottle.failed("203.0.113.9", liora.email);
    const auto delayed = send(HTTPMethod::POST, "auth/", form(liora.email, liora.password)).body;
    std::smatch seconds;
    ASSERT_TRUE(std::regex_search(delayed, seconds, std::regex("again in ([0-9]+) s"))) << delayed;
    EXPECT_LE(std::stoi(seconds[1]), SignInThrottle::kLongestAccountWait.count());
}

// Probe: a signed-in session posts forty wrong current passwords to "settings/password/", which
// were all checked without a throttle (forty in six seconds). They now count with the sign-in's:
// only a few are checked, a guess there makes the sign-in wait and a wait of the sign-in holds
// them too.
TEST_F(SignInThrottleEndpoints, PasswordChangesCountWithSignInsAgainstGuessing) {
    auto client = signedIn(0);
    const auto guess = [&](const std::string& current) {
        return statusCode(send(HTTPMethod::POST, "settings/password/",
                               "old_password=" + current + "&new_password=Another-Pass-99",
                               client->token()));
    };
    auto& throttle = sampleServer->context().signInThrottle;
    const auto& address = "127.0.0.1";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(guess("guess-" + std::to_string(i)), "WRONG_PASSWORD");
    EXPECT_FALSE(throttle.waitFor(address, member(0).email));
    throttle.failed(address, member(0).email);
    EXPECT_TRUE(throttle.waitFor(address, member(0).email)) << "the four guesses counted";

    const uint64_t before = server::PasswordHasher::derivations();
    int refused = 0;
    for (int i = 4; i < 40; ++i)
        refused += guess("guess-" + std::to_string(i)) == "TOO_MANY_ATTEMPTS";
    EXPECT_LE(server::PasswordHasher::derivations() - before, 8u);
    EXPECT_GE(refused, 28);

    for (int i = 0; i < 20; ++i)
        throttle.failed(address, member(0).email);
    EXPECT_EQ(guess(member(0).password), "TOO_MANY_ATTEMPTS");
}

// The time of a refusal must not tell members from strangers: an unknown address, and a member
// with no password, cost one password digest, as a wrong password does.
TEST_F(SignInThrottleEndpoints, AnUnknownAddressCostsAPasswordDigestAsAWrongPasswordDoes) {
    auto digestsFor = [&](const std::string& email) {
        const uint64_t before = server::PasswordHasher::derivations();
        EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(email, "not-the-password"))),
                  "INVALID_CREDENTIALS");
        return server::PasswordHasher::derivations() - before;
    };
    // The digest of nobody's password is made once, at the first unknown address.
    digestsFor("stranger@members.example");
    EXPECT_EQ(digestsFor(member(0).email), 1u);
    EXPECT_EQ(digestsFor("nobody@members.example"), 1u);
}

} // namespace
} // namespace qvtest
