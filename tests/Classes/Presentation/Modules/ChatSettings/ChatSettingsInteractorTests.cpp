/*
 * Checks that the interactor turns down a removal or a leave whose ids are incomplete before it
 * gets to the chat service. Two fakes surround the interactor: a service that logs the removals it
 * is asked for, and an output that logs the failures it is told about. The test makes three calls
 * that each lack an id and compares both logs, then makes a complete call to show that the way to
 * the service is open.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractor.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the removals asked of the server; answers none.
class RemovalsOnly final : public QVChatService {
public:
    // One "chatID/memberID" entry for each request, in the order they came, such as "g1/p1".
    std::vector<std::string> removals;

    // This and the other empty overrides leave no trace, so an empty removals list says nothing
    // about calls of these kinds.
    void fetchMessagesFromChatWithUniqueIDPagingCompletion(const std::string&,
                                                           const QVChatHistoryPaging&,
                                                           HistoryCompletion) override {}
    void createChatWithUserIDCompletion(const std::string&, ChatCompletion) override {}
    void createGroupChatWithTitleUserIDsCompletion(const std::optional<std::string>&,
                                                   const std::vector<std::string>&,
                                                   ChatCompletion) override {}
    void fetchChatsWithQueryFromLimitCompletion(const std::optional<std::string>&,
                                                const std::optional<std::string>&, int64_t,
                                                ChatsCompletion) override {}
    void fetchChatWithIDCompletion(const std::string&, ChatCompletion) override {}
    void changeTitleForChatWithIDCompletion(const std::string&, const std::string&,
                                            QVCompletion<>) override {}
    // An id that was let through empty would be visible in the entry, as "g1/" or "/p1". The
    // completion is dropped, so the interactor gets no success or error from here.
    void removeMemberWithIDFromChatWithIDCompletion(const std::string& memberID,
                                                    const std::string& chatID,
                                                    RemoveCompletion) override {
        removals.push_back(chatID + "/" + memberID);
    }
    void addMembersWithIDsToChatWithIDCompletion(const std::vector<std::string>&,
                                                 const std::string&, AddCompletion) override {}
};

// Since the service answers nothing, a failure that arrives here was decided by the interactor
// itself.
class FailuresHeard final : public QVChatSettingsInteractorOutput {
public:
    // Removal and leave have different texts and keep their order, so one reported as the other
    // makes the comparison fail.
    std::vector<std::string> heard;

    void didChangeTitleInChatWithID(const std::string&, const std::string&) override {}
    void didFailToChangeTitleInChatWithIDWithError(const std::string&, const std::string&,
                                                   const QVError&) override {}
    void didRemoveChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>&,
                                           const std::optional<std::string>&) override {}
    // Member, chat id and error are ignored; the test tells failures apart by their kind alone.
    void didFailToRemoveChatMemberFromChatWithIDWithError(const std::shared_ptr<QVChatMember>&,
                                                          const std::optional<std::string>&,
                                                          const QVError&) override {
        heard.push_back("removal refused");
    }
    void didLeaveChatWithID(const std::optional<std::string>&) override {}
    void didFailToLeaveChatWithIDWithError(const std::optional<std::string>&,
                                           const QVError&) override {
        heard.push_back("leave refused");
    }
    void didAddChatMembersToChatWithID(const std::vector<std::shared_ptr<QVChatMember>>&,
                                       const std::optional<std::string>&) override {}
    void didFailToAddUsersWithIDsToChatWithIDWithError(const std::vector<std::string>&,
                                                       const std::optional<std::string>&,
                                                       const QVError&) override {}
    void didFetchMessengerConfiguration(const std::shared_ptr<QVMessengerConfiguration>&) override {
    }
};

} // namespace

// A removal or a leave that would put an empty segment into the path is never sent.
TEST(ChatSettingsInteractor, NoRemovalOrLeaveGoesOutWithoutAnID) {
    auto server = std::make_shared<RemovalsOnly>();
    auto output = std::make_shared<FailuresHeard>();
    auto interactor = std::make_shared<QVChatSettingsInteractor>();
    interactor->chatService = server;
    interactor->output = output;

    // The member has a name but its uniqueID stays unset, while the chat id is a proper one: only
    // the member's half is missing.
    auto nameless = std::make_shared<QVChatMember>();
    nameless->name = "No profile";
    interactor->removeChatMemberFromChatWithID(nameless, "g1");
    // Now the other half is missing: the member has an id and the chat id is empty.
    auto member = std::make_shared<QVChatMember>();
    member->uniqueID = "p1";
    interactor->removeChatMemberFromChatWithID(member, "");
    // Nobody signed in: no profile id to leave with.
    interactor->leaveChatWithID("g1");
    // Both logs matter. The empty list shows that no removal went out, and the three entries show
    // that the caller heard of each refusal instead of waiting for an answer.
    EXPECT_TRUE(server->removals.empty());
    EXPECT_EQ(output->heard,
              (std::vector<std::string>{"removal refused", "removal refused", "leave refused"}));

    // The same member with a chat id does go out. Without this step the test would also pass on an
    // interactor that sends nothing at all.
    interactor->removeChatMemberFromChatWithID(member, "g1");
    EXPECT_EQ(server->removals, (std::vector<std::string>{"g1/p1"}));
}
