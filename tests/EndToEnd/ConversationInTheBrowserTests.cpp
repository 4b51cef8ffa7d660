#include "tests/EndToEnd/MemberInTheBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using endtoend::BrowserMember;
using endtoend::LoopbackWorld;
using endtoend::MemberInTheBrowser;

namespace {

// What the sample server's partner answers, one of them for each message.
const std::vector<std::string> kPartnerReplies = {
    "Thanks, noted.",
    "Good point. Let me look into it and come back to you.",
    "Sounds good. Talk soon.",
    "Agreed. I will share it with the team.",
    "Interesting. Can we discuss it on a call this week?",
};

// Signs in, closes the notifications question, opens Caspian's chat from the contacts tab, sends
// "hello" and waits for the partner's typing and answer. The first step that fails says why.
std::string sayHelloToCaspian(BrowserMember& member, const LoopbackWorld::Member& credentials,
                              std::string* reply) {
    return BrowserMember::takeInTurn({
        [&] { return member.signIn(credentials.email, credentials.password); },
        [&] { return member.closeThePushPrompt(); },
        [&] { return member.tap("Contacts"); },
        [&] { return member.waitToSee("Quovana Concierge"); },
        [&] { return member.openChat("Caspian Aldermere"); },
        [&] { return member.tap("Write a message..."); },
        [&] { return member.type("hello"); },
        [&] { return member.tapTheImage("iconSendMessage"); },
        [&] { return member.waitToSee(BrowserMember::messageRow("hello")); },
        [&] { return member.waitToSee("is typing..."); },
        [&] {
            std::vector<std::string> rows;
            for (const auto& text : kPartnerReplies)
                rows.push_back(BrowserMember::messageRow(text));
            return member.waitToSeeAnyOf(rows, reply);
        },
    });
}

} // namespace

TEST_F(MemberInTheBrowser, SaysHelloToCaspianAndReadsTheAnswerAfterHisTyping) {
    ASSERT_NO_FATAL_FAILURE(start("end-to-end-conversation"));
    const auto credentials = world->sampleMember();
    ASSERT_FALSE(credentials.email.empty()) << "the sign-in sheet lists nobody";

    std::string reply;
    const auto problem = walk([&] { return sayHelloToCaspian(*member, credentials, &reply); });
    ASSERT_TRUE(problem) << "the road did not end";
    ASSERT_NO_FATAL_FAILURE(keepThePicture("conversation.png"));
    EXPECT_EQ(*problem, "");
    EXPECT_FALSE(reply.empty());
}
