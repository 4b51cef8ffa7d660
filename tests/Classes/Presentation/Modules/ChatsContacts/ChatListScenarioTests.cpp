#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Server/Endpoints/ChatService.h"
#include "tests/Classes/Presentation/Modules/ChatsContacts/ChatListFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ChatListScenario : public chatlisttest::ChatListFixture {
protected:
    bool listed(const std::string& name) const {
        const auto names = chatNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::string subtitleOf(const std::string& name) {
        auto row = shownRow(name);
        return row ? row->subtitleLabel()->text() : std::string();
    }
};

} // namespace

// Another member starts a group with her: it shows in her list without a pull, and its first
// message reads with the writer's name in front, as every group row does.
TEST_F(ChatListScenario, ANewGroupShowsLiveAndItsMessagesNameTheirWriter) {
    ASSERT_TRUE(openChatsTab());
    const std::string other = otherMember();
    auto group = chatService().createGroup(other, "Harbour walk", {me()});
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return listed("Harbour walk");
    })) << "the new group did not show";
    ASSERT_GE(chatNames().size(), 2u);
    EXPECT_EQ(chatNames()[1], "Harbour walk") << "the newest chat goes right behind the concierge";

    chatService().send(other, group.chatID, "L-harbour-1", std::string("Lunch at noon?"),
                       std::nullopt);
    const std::string expected = nameOf(other) + ": Lunch at noon?";
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return subtitleOf("Harbour walk") == expected;
    })) << subtitleOf("Harbour walk");
}
