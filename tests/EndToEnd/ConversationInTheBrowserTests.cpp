#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/BrowserMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

using browsertest::HeadlessBrowser;
using endtoend::BrowserMember;
using endtoend::LoopbackWorld;

namespace {

// What the sample server's partner answers, one of them for each message.
const std::vector<std::string> kPartnerReplies = {
    "Thanks, noted.",
    "Good point. Let me look into it and come back to you.",
    "Sounds good. Talk soon.",
    "Agreed. I will share it with the team.",
    "Interesting. Can we discuss it on a call this week?",
};

// A message row's text, as the screen's dump shows it: a text view the member cannot edit (the
// input bar's is editable).
std::string messageRow(const std::string& text) {
    return "text=\"" + text + "\" read-only";
}

// The chat list may reorder or reload between finding a row and tapping it (live messages, a
// fresh page): the member looks for it again.
std::string scrollToAndTap(BrowserMember& member, const std::string& text) {
    std::string problem;
    for (int attempt = 0; attempt < 3; ++attempt) {
        problem = member.scrollUntilTextShows(text);
        if (problem.empty()) problem = member.tap(text);
        if (problem.empty()) return {};
    }
    return problem;
}

// Signs in, closes the notifications question, opens Caspian's chat from the contacts tab, sends
// "hello" and waits for the partner's typing and answer. The first step that fails says why.
std::string sayHelloToCaspian(BrowserMember& member, const LoopbackWorld::Member& credentials,
                              std::string* reply) {
    for (const auto& step : std::vector<std::function<std::string()>>{
             [&] { return member.openThePage(); },
             [&] { return member.tap("JOIN WITH EMAIL"); },
             [&] { return member.waitToSee("Enter email address to login or signup"); },
             [&] { return member.tapTheTextField(); },
             [&] { return member.type(credentials.email); },
             [&] { return member.pressReturn(); },
             [&] { return member.waitToSee("LOG IN"); },
             [&] { return member.tapTheTextField(); },
             [&] { return member.type(credentials.password); },
             [&] { return member.pressReturn(); },
             [&] { return member.waitToSee("ENABLE NOTIFICATIONS"); },
             [&] { return member.tapAt(187.5, 120); },
             [&] { return member.waitNotToSee("ENABLE NOTIFICATIONS"); },
             [&] { return member.tap("Contacts"); },
             [&] { return member.waitToSee("Quovana Concierge"); },
             [&] { return scrollToAndTap(member, "Caspian Aldermere"); },
             [&] { return member.tap("Write a message..."); },
             [&] { return member.type("hello"); },
             [&] { return member.tapTheImage("iconSendMessage"); },
             [&] { return member.waitToSee(messageRow("hello")); },
             [&] { return member.waitToSee("is typing..."); },
             [&] {
                 std::vector<std::string> rows;
                 for (const auto& text : kPartnerReplies)
                     rows.push_back(messageRow(text));
                 return member.waitToSeeAnyOf(rows, reply);
             },
         }) {
        if (auto problem = step(); !problem.empty()) return problem;
    }
    return {};
}

} // namespace

TEST(MemberInTheBrowser, SaysHelloToCaspianAndReadsTheAnswerAfterHisTyping) {
    const auto executable = HeadlessBrowser::find();
    if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
    std::string error;
    auto world =
        LoopbackWorld::start(qvtest::TestEnvironment::home() / "end-to-end-conversation", &error);
    ASSERT_TRUE(world) << error;
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";
    auto browser = HeadlessBrowser::launch(*executable, &error);
    ASSERT_TRUE(browser) << error;

    BrowserMember member(*browser, world->address());
    std::string reply;
    auto outcome = std::async(std::launch::async,
                              [&] { return sayHelloToCaspian(member, credentials, &reply); });
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        900));
    const std::string problem = outcome.get();

    // The picture of the page, whatever the road's end, for a person to look at.
    const auto picture = browser->screenshot();
    ASSERT_TRUE(picture);
    const auto folder = std::filesystem::path(QUOVANA_BUILD_DIR) / "end-to-end";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "conversation.png", std::ios::binary) << *picture;
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(reply.empty());
}
