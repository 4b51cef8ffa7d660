#include "Platform/Device/GoogleUser.h"
#include "Platform/Foundation/JSON.h"
#include "tests/EndToEnd/DeviceMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using endtoend::LoopbackWorld;

std::string takeInTurn(const std::vector<std::function<std::string()>>& steps) {
    for (const auto& step : steps)
        if (auto problem = step(); !problem.empty()) return problem;
    return {};
}

// The envelope's status code of the server's e-mail step, which tells a member's address from a
// newcomer's.
std::string emailCheck(const LoopbackWorld& world, const std::string& email) {
    const std::string apiBase = world.apiBaseURL();
    const std::string origin = apiBase.substr(0, apiBase.find('/', 7));
    httplib::Client client(origin);
    client.set_read_timeout(30, 0);
    auto answer = client.Post(apiBase.substr(origin.size()) + "wizard/QVSUW_STEP0100_EMAIL/",
                              httplib::Params{{"email", email}});
    if (!answer) return "no answer";
    const auto body = nlohmann::json::parse(answer->body, nullptr, false);
    return body.is_object() && body.contains("status") ? body["status"].value("code", "") : "";
}

} // namespace

// "JOIN WITH GOOGLE" with the account the stand-in's chooser offers: the wizard asks for what
// Google does not tell (the level, the business, the type, interests, a picture), then Settings
// shows the account's name, the server knows its address, and Change password, asked for by a
// member who has none, says so.
TEST(GoogleSignInOnTheDevice, TheAccountsNameAndAddressReachTheMembersSettings) {
    std::string problem;
    auto world = LoopbackWorld::start(qvtest::TestEnvironment::home() / "google-sign-in", &problem);
    ASSERT_TRUE(world) << problem;
    const auto account = platform::GoogleUser::sample();
    ASSERT_EQ(emailCheck(*world, account.email), "SUCCESS_NEWUSER");

    endtoend::DeviceMember member;
    EXPECT_EQ(takeInTurn({
                  [&] { return member.tap("JOIN WITH GOOGLE"); },
                  [&] { return member.tap("Experienced institutional investor or manager"); },
                  [&] { return member.waitToSeeAnyOf({"Select country"}); },
                  [&] { return member.tap("SKIP"); },
                  [&] { return member.waitToSeeAnyOf({"What's your investor type?"}); },
                  [&] { return member.tap("Asset owner"); },
                  [&] { return member.tap("Pension fund"); },
                  [&] { return member.waitToSeeAnyOf({"What's your interests?"}); },
                  [&] { return member.tap("Private equity"); },
                  [&] { return member.tap("Venture capital"); },
                  [&] { return member.tap("Real estate"); },
                  [&] { return member.tap("NEXT"); },
                  [&] { return member.waitToSeeAnyOf({"Profile image"}); },
                  [&] { return member.tap("SKIP"); },
                  [&] { return member.closeThePushPrompt(); },
                  [&] { return member.tap("Settings"); },
                  [&] { return member.waitToSeeAnyOf({account.name}); },
              }),
              "");
    EXPECT_EQ(emailCheck(*world, account.email), "SUCCESS_EXISTINGUSER");

    EXPECT_EQ(takeInTurn({
                  [&] { return member.tap("Change password"); },
                  [&] { return member.waitToSeeAnyOf({"Old password"}); },
                  [&] { return member.waitToEdit(); },
                  [&] { return member.type("Anything-1234"); },
                  [&] { return member.pressReturn(); },
                  [&] { return member.type("Tidal-Harbour-58"); },
                  [&] { return member.pressReturn(); },
                  [&] { return member.waitToSeeAnyOf({"there is no password to change"}); },
              }),
              "");
}
