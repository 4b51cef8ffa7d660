#include "Server/Core/ServerContext.h"
#include "Server/Security/PasswordHasher.h"
#include "Server/Security/SignInThrottle.h"
#include "tests/Server/RawConnection.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

#include <functional>
#include <thread>
#include <vector>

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
            while (auto wait = throttle.attempt(address, account))
                now += *wait;
        }
    }
    // The wait of an attempt now; an attempt let through counts as a failure.
    std::chrono::seconds attempt(const std::string& address, const std::string& account) {
        return throttle.attempt(address, account).value_or(0s);
    }
};

// What one guess sent on a connection of its own from `from` is answered with.
std::string guessFrom(int port, const std::string& from, const std::string& target,
                      const std::string& headers, const std::string& form) {
    RawConnection connection(port, from);
    connection.send("POST /api/v1/" + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(form.size()) + "\r\nConnection: close\r\n\r\n" + form);
    const std::string answer = connection.readToClose(30s);
    for (const char* code : {"INVALID_CREDENTIALS", "WRONG_PASSWORD", "TOO_MANY_ATTEMPTS"})
        if (answer.find(code) != std::string::npos) return code;
    return answer.substr(0, 200);
}

// Probe: twelve failures aimed at one member from one address, and ten at others. The throttle
// once counted per address and per account alone: every member on the address was refused, and
// the member himself for 128 s wherever he came from. Now the guessing pair waits, doubling to
// the cap, while other members on the address are not held and the member elsewhere waits
// seconds at most, and not at all where he has signed in before.
TEST(SignInThrottle, SlowsTheGuessingPairWithoutLockingOutTheMemberOrTheAddress) {
    ThrottleOnAClock clock;
    clock.fail("198.51.100.7", "liora", 12);
    clock.fail("198.51.100.7", "caspian", 4);
    EXPECT_EQ(clock.attempt("198.51.100.7", "liora"), 128s);
    EXPECT_EQ(clock.attempt("198.51.100.7", "caspian"), 0s) << "four failures are free";
    EXPECT_EQ(clock.attempt("198.51.100.7", "odalys"), 0s) << "the address itself is not held";
    EXPECT_EQ(clock.attempt("203.0.113.9", "liora"), SignInThrottle::kLongestAccountWait);
    clock.now += SignInThrottle::kLongestAccountWait;
    EXPECT_EQ(clock.attempt("203.0.113.9", "liora"), 0s);
    EXPECT_GT(clock.attempt("198.51.100.7", "liora"), 0s);

    // The member's own success clears his account and his pair, not the guesser's.
    clock.throttle.succeeded("203.0.113.9", "liora");
    EXPECT_EQ(clock.attempt("203.0.113.9", "liora"), 0s);
    EXPECT_GT(clock.attempt("198.51.100.7", "liora"), 0s);
    clock.throttle.succeeded("203.0.113.9", "liora");

    // Guesses from many addresses hold the account elsewhere, not where it signed in.
    for (int i = 0; i < 8; ++i)
        clock.fail("192.0.2." + std::to_string(i), "liora", 1);
    EXPECT_GT(clock.attempt("192.0.2.100", "liora"), 0s);
    EXPECT_EQ(clock.attempt("203.0.113.9", "liora"), 0s);

    // The guesser's waits double up to the cap, and fade after a quiet spell as long.
    clock.fail("198.51.100.7", "liora", 20);
    EXPECT_EQ(clock.attempt("198.51.100.7", "liora"), SignInThrottle::kLongestWait);
    clock.now += 2 * SignInThrottle::kLongestWait;
    clock.fail("198.51.100.7", "liora", 1);
    EXPECT_EQ(clock.attempt("198.51.100.7", "liora"), 0s);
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

    // Twelve failures of his account from elsewhere delay him by seconds at most at an address
    // he has not signed in from, and not at all here.
    auto& throttle = sampleServer->context().signInThrottle;
    for (int i = 0; i < 12; ++i)
        throttle.attempt("203.0.113." + std::to_string(i), liora.email);
    const auto delayed = guessFrom(sampleServer->port(), "127.0.0.3", "auth/", "",
                                   form(liora.email, liora.password));
    EXPECT_EQ(delayed, "TOO_MANY_ATTEMPTS");
    const auto wait = throttle.attempt("127.0.0.3", liora.email);
    ASSERT_TRUE(wait);
    EXPECT_LE(*wait, SignInThrottle::kLongestAccountWait);
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, liora.password))),
              "SUCCESS");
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
    EXPECT_FALSE(throttle.attempt(address, member(0).email));
    EXPECT_TRUE(throttle.attempt(address, member(0).email)) << "the four guesses counted";

    const uint64_t before = server::PasswordHasher::derivations();
    int refused = 0;
    for (int i = 4; i < 40; ++i)
        refused += guess("guess-" + std::to_string(i)) == "TOO_MANY_ATTEMPTS";
    EXPECT_LE(server::PasswordHasher::derivations() - before, 8u);
    EXPECT_GE(refused, 28);
    EXPECT_EQ(guess(member(0).password), "TOO_MANY_ATTEMPTS");
}

// Probe: sixteen guesses at one member sent at once, from one address, from sixteen, and as
// changes of the password from one session. The throttle was asked before the slow check and
// told of the failure after it, so every guess that arrived meanwhile was checked: 66 in 30 s
// where guessing in turn gets about 9. Now each is counted before its check, so no more are
// checked than in turn, and the member still signs in where he did before.
TEST_F(SignInThrottleEndpoints, GuessesSentAtOnceGetNoMoreChecksThanGuessesInTurn) {
    // A slow digest, as in production, so the guesses overlap.
    restartServer([](server::SampleServerOptions& options) { options.passwordIterations = 50000; });
    const auto liora = member(0);
    auto client = signedIn(0);
    const std::string password = "Another-Pass-99";
    ASSERT_EQ(statusCode(send(HTTPMethod::POST, "settings/password/",
                              "old_password=" + liora.password + "&new_password=" + password,
                              client->token())),
              "SUCCESS");
    ASSERT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, password))), "SUCCESS");

    struct Case {
        const char* name;
        std::function<std::string(int)> from;
        std::string target;
        std::string headers;
        std::string form;
    };
    const std::string session = "Authorization: Token " + client->token() + "\r\n";
    for (const Case& c :
         {Case{"one address", [](int) { return std::string("127.0.0.2"); }, "auth/", "",
               form(liora.email, "guess")},
          Case{"many addresses", [](int i) { return "127.0.1." + std::to_string(i + 1); }, "auth/",
               "", form(liora.email, "guess")},
          Case{"one session", [](int) { return std::string("127.0.0.1"); }, "settings/password/",
               session, "old_password=guess&new_password=Third-Pass-99"}}) {
        SCOPED_TRACE(c.name);
        const uint64_t before = server::PasswordHasher::derivations();
        std::vector<std::string> answers(16);
        std::vector<std::thread> guessers;
        for (int i = 0; i < 16; ++i)
            guessers.emplace_back([&, i] {
                answers[size_t(i)] =
                    guessFrom(sampleServer->port(), c.from(i), c.target, c.headers, c.form);
            });
        for (auto& guesser : guessers)
            guesser.join();
        // The free failures, and one more for each wait (1 s, then 2 s) that runs out while the
        // guesses arrive on a loaded machine; eleven or twelve of the sixteen were checked before.
        EXPECT_LE(server::PasswordHasher::derivations() - before,
                  uint64_t(SignInThrottle::kFreeFailures) + 2);
        for (const auto& answer : answers)
            EXPECT_TRUE(answer == "INVALID_CREDENTIALS" || answer == "WRONG_PASSWORD" ||
                        answer == "TOO_MANY_ATTEMPTS")
                << answer;
        if (c.target == "auth/") {
            EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/", form(liora.email, password))),
                      "SUCCESS")
                << "the member, where he signed in before";
        }
    }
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
