#include "Platform/Foundation/JSON.h"
#include "tests/Browser/HeadlessBrowser.h"
#include "tests/EndToEnd/BrowserMember.h"
#include "tests/EndToEnd/LoopbackWorld.h"
#include "tests/EndToEnd/ScreenTargets.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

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

struct ChatList {
    std::vector<std::string> names;
    int64_t unreadMessages = 0;
};

// The member's chats as the server lists them to a session of the test's own.
ChatList serverChatsOf(const LoopbackWorld& world, const LoopbackWorld::Member& member) {
    const auto list = world.answerFor(member, "messenger/list2/");
    if (!list.is_object()) return {};
    ChatList chats;
    for (const auto& chat : list.value("chats", nlohmann::json::array()))
        if (chat.contains("displayName") && chat["displayName"].is_string())
            chats.names.push_back(chat["displayName"].get<std::string>());
    chats.unreadMessages = list.value("newMessages", int64_t{0});
    return chats;
}

// The first chats of the list, a screen and more: enough to show the list is the member's and in
// the server's order.
constexpr size_t kChatsToRead = 6;
constexpr const char* kPushPrompt = "ENABLE NOTIFICATIONS";
// The Contacts tab's icon while it is chosen and chats wait unread.
constexpr const char* kBadgedTabIcon = "iconTabContactsActiveBadge";

} // namespace

TEST(MemberInTheBrowser, OpensContactsAndSeesTheChatsAndTheUnreadBadge) {
    const auto executable = HeadlessBrowser::find();
    if (!executable) GTEST_SKIP() << "chromium is not installed (scripts/setup --browser)";
    std::string error;
    auto world =
        LoopbackWorld::start(qvtest::TestEnvironment::home() / "end-to-end-contacts", &error);
    ASSERT_TRUE(world) << error;
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";
    const ChatList chats = serverChatsOf(*world, credentials);
    ASSERT_GE(chats.names.size(), kChatsToRead) << "the sample member has fewer chats";
    ASSERT_GT(chats.unreadMessages, 0) << "the sample member has nothing unread";
    auto browser = HeadlessBrowser::launch(*executable, &error);
    ASSERT_TRUE(browser) << error;

    BrowserMember member(*browser, world->address());
    auto outcome = std::async(std::launch::async, [&] {
        std::vector<std::function<std::string()>> steps{
            [&] { return member.signIn(credentials.email, credentials.password); },
            // A first sign-in asks about notifications; a tap above the sheet closes it.
            [&] { return member.waitToSee(kPushPrompt); },
            [&] { return member.tapAt(187.5, 120); },
            [&] { return member.waitNotToSee(kPushPrompt); },
            [&] { return member.tap("Contacts"); },
        };
        // Down the list, each chat in turn, as the member reads it.
        for (size_t index = 0; index < kChatsToRead; ++index)
            steps.push_back(
                [&member, name = chats.names[index]] { return member.scrollUntilTextShows(name); });
        for (const auto& step : steps) {
            if (auto problem = step(); !problem.empty()) return problem;
        }
        return member.waitForThePicture();
    });
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        900));
    const std::string problem = outcome.get();

    // The picture of the page, whatever the road's end, for a person to look at.
    const auto picture = browser->screenshot();
    ASSERT_TRUE(picture);
    const auto folder = std::filesystem::path(QUOVANA_BUILD_DIR) / "end-to-end";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "contacts.png", std::ios::binary) << *picture;
    ASSERT_EQ(problem, "");

    // The badge follows the live count, which may come a moment after the list.
    EXPECT_TRUE(qvtest::runMainLoopUntil([] {
        return endtoend::ScreenTargets::frameOfViewShowingImage(kBadgedTabIcon).has_value();
    })) << "the Contacts tab shows no badge";
}
