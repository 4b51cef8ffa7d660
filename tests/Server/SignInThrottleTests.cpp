#include "Server/Security/PasswordHasher.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/MainLoop.h"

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

// The time of a refusal must not tell members from strangers: an unknown address, and a member
// with no password, cost one password digest, as a wrong password does.
TEST_F(SignInThrottle, AnUnknownAddressCostsAPasswordDigestAsAWrongPasswordDoes) {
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
