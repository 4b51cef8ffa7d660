#include "Platform/Foundation/JSON.h"
#include "tests/EndToEnd/MemberInTheBrowser.h"
#include "tests/EndToEnd/ScreenTargets.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using endtoend::BrowserMember;
using endtoend::LoopbackWorld;
using endtoend::MemberInTheBrowser;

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
// The Contacts tab's icon while it is chosen and chats wait unread.
constexpr const char* kBadgedTabIcon = "iconTabContactsActiveBadge";

} // namespace

TEST_F(MemberInTheBrowser, OpensContactsAndSeesTheChatsAndTheUnreadBadge) {
    ASSERT_NO_FATAL_FAILURE(start("end-to-end-contacts"));
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";
    const ChatList chats = serverChatsOf(*world, credentials);
    ASSERT_GE(chats.names.size(), kChatsToRead) << "the sample member has fewer chats";
    ASSERT_GT(chats.unreadMessages, 0) << "the sample member has nothing unread";

    const auto problem = walk([&] {
        std::vector<BrowserMember::Step> steps{
            [&] { return member->signIn(credentials.email, credentials.password); },
            [&] { return member->closeThePushPrompt(); },
            [&] { return member->tap("Contacts"); },
        };
        // Down the list, each chat in turn, as the member reads it.
        for (size_t index = 0; index < kChatsToRead; ++index)
            steps.push_back(
                [this, name = chats.names[index]] { return member->scrollUntilTextShows(name); });
        steps.push_back([&] { return member->waitForThePicture(); });
        return BrowserMember::takeInTurn(steps);
    });
    ASSERT_TRUE(problem) << "the road did not end";
    ASSERT_NO_FATAL_FAILURE(keepThePicture("contacts.png"));
    ASSERT_EQ(*problem, "");

    // The badge follows the live count, which may come a moment after the list.
    EXPECT_TRUE(qvtest::runMainLoopUntil([] {
        return endtoend::ScreenTargets::frameOfViewShowingImage(kBadgedTabIcon).has_value();
    })) << "the Contacts tab shows no badge";
}
