/*
 * Tests how the presenter keeps its member lists and reports failures while removals are under
 * way. The fixture puts it between a fake interactor that logs calls and a fake view that logs
 * failures, so nothing is answered by itself. A test triggers a deletion, then plays the server by
 * calling the presenter's success or failure method directly. The outcome is read from the chat,
 * from the presenter's state and from the two logs.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/Presentation/Modules/ChatSettings/Interactor/QVChatSettingsInteractorInput.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsState.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewInput.h"
#include "Platform/Net/URLError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The id doubles as the name, so a member is recognised by one short string.
std::shared_ptr<QVChatMember> settingsMember(const std::string& id) {
    auto member = std::make_shared<QVChatMember>();
    member->uniqueID = id;
    member->name = id;
    return member;
}

// The server calls as they were asked for; answers come from the test.
class RecordedServer final : public QVChatSettingsInteractorInput {
public:
    // A verb and its argument for each call, in order. The chat id is left out, so a call for the
    // wrong chat would not show here.
    std::vector<std::string> calls;

    // Only the number of ids is kept, not which ones they were.
    void addUsersWithIDsToChatWithID(const std::vector<std::string>& ids,
                                     const std::string&) override {
        calls.push_back("add " + std::to_string(ids.size()));
    }
    void changeTitleForChatWithID(const std::string& title, const std::string&) override {
        calls.push_back("title " + title);
    }
    void removeChatMemberFromChatWithID(const std::shared_ptr<QVChatMember>& member,
                                        const std::string&) override {
        calls.push_back("remove " + member->uniqueID.value_or(""));
    }
    void leaveChatWithID(const std::string&) override { calls.push_back("leave"); }
    void deleteChat(const std::shared_ptr<QVChat>&) override {}
    // The same id as the fixture's member "me", which makes that member the signed-in user.
    std::string currentUserID() override { return "me"; }
    void fetchMessengerConfiguration() override {}
};

// What the screen was told about failures.
class FailureScreen final : public QVChatSettingsViewInput {
public:
    // Alerts and connection errors share one list, so their order and number can be checked
    // together.
    std::vector<std::string> shown;
    // The block offered last; it stays empty until a connection error is shown.
    Block retry;

    void showPlaceholder() override {}
    void hidePlaceholder() override {}
    void showInfoAlertWithTitleMessage(const std::string&, const std::string& message) override {
        shown.push_back("alert " + message);
    }
    // The block is stored and not run, so the test decides when the user taps retry.
    void showConnectionErrorWithRetryBlock(const QVError&, Block retryBlock) override {
        shown.push_back("connection error");
        retry = std::move(retryBlock);
    }
    // Not logged: a failure reported with a cancel block would leave both shown and retry
    // untouched.
    void showConnectionErrorWithRetryBlockCancelBlock(const QVError&, Block, Block) override {}
    void resetConnectionErrorRetrySchedule() override {}
    void didTriggerRetryButton() override {}
    void setupInitialState() override {}
    void displayChatMembersFromChatCurrentUserIDCanEdit(const Members&,
                                                        const std::shared_ptr<QVChat>&,
                                                        const std::string&, bool) override {}
    void displayChatMembersFromChatCurrentUserIDEditedMode(const Members&,
                                                           const std::shared_ptr<QVChat>&,
                                                           const std::string&, bool) override {}
    void showLoading() override {}
    void hideLoading() override {}
    void showEditButton() override {}
    void showDoneButton() override {}
    void enableEditMode() override {}
    void disableEditMode() override {}
};

class ChatSettingsPresenterTest : public testing::Test {
protected:
    // State, interactor and view are wired before the chat is handed over, so the presenter has
    // all three when it is configured.
    ChatSettingsPresenterTest() {
        presenter->state = std::make_shared<QVChatSettingsState>();
        presenter->interactor = server;
        presenter->view = screen;
        chat->uniqueID = "g1";
        chat->members = std::vector{me, first, second};
        presenter->configureModuleWithChat(chat);
    }
    // Turns a list into its ids, so that members and their order are compared at once.
    std::vector<std::string> ids(const std::vector<std::shared_ptr<QVChatMember>>& members) {
        std::vector<std::string> all;
        for (const auto& member : members)
            all.push_back(member->uniqueID.value_or(""));
        return all;
    }

    std::shared_ptr<QVChatMember> me = settingsMember("me");
    std::shared_ptr<QVChatMember> first = settingsMember("p1");
    std::shared_ptr<QVChatMember> second = settingsMember("p2");
    // The presenter gets this very object, so a test sees the presenter's changes to the members
    // here.
    std::shared_ptr<QVChat> chat = std::make_shared<QVChat>();
    std::shared_ptr<RecordedServer> server = std::make_shared<RecordedServer>();
    std::shared_ptr<FailureScreen> screen = std::make_shared<FailureScreen>();
    std::shared_ptr<QVChatSettingsPresenter> presenter =
        std::make_shared<QVChatSettingsPresenter>();
};

} // namespace

// A confirmed removal takes only that member out of the chat: one still waiting for the server
// stays a member until the server says otherwise.
TEST_F(ChatSettingsPresenterTest, AConfirmedRemovalKeepsMembersWhoseRemovalIsPending) {
    // Both removals are under way before either is answered. Two lists part ways here: the state's
    // chatMembers drops a member as soon as deletion is triggered, while the chat's members waits
    // for the server.
    presenter->didTriggerDeleteMember(first);
    presenter->didTriggerDeleteMember(second);
    EXPECT_EQ(server->calls, (std::vector<std::string>{"remove p1", "remove p2"}));
    // The second request is answered first. p2 leaves the chat, p1 stays in it because its answer
    // is still open, and the state shows only "me".
    presenter->didRemoveChatMemberFromChatWithID(second, "g1");
    EXPECT_EQ(ids(*chat->members), (std::vector<std::string>{"me", "p1"}));
    EXPECT_EQ(ids(presenter->state->chatMembers), (std::vector<std::string>{"me"}));

    // The failure puts p1 back into the state's list at its old place after "me". The chat had
    // never lost it, so both lists agree again.
    presenter->didFailToRemoveChatMemberFromChatWithIDWithError(
        first, "g1", QVError{platform::kURLErrorDomain, -1004, {}});
    EXPECT_EQ(ids(presenter->state->chatMembers), (std::vector<std::string>{"me", "p1"}));
    EXPECT_EQ(ids(*chat->members), (std::vector<std::string>{"me", "p1"}));
}

// The server's refusal shows its reason once and offers nothing again; a lost connection offers
// the same call again.
TEST_F(ChatSettingsPresenterTest, ARefusalShowsTheReasonAndOnlyALostConnectionRetries) {
    presenter->didTriggerDeleteMember(first);
    // An error from the server's own domain carries its reason in the description, which becomes
    // the alert text.
    presenter->didFailToRemoveChatMemberFromChatWithIDWithError(
        first, "g1", QVError{"com.quovana.server", 404, {{"NSLocalizedDescription", "Gone."}}});
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"alert Gone."}));
    // No retry block was handed over, since asking again would meet the same refusal.
    EXPECT_FALSE(screen->retry);

    // The same removal fails once more, now with an error of the URL domain, which counts as a
    // lost connection.
    presenter->didTriggerDeleteMember(first);
    presenter->didFailToRemoveChatMemberFromChatWithIDWithError(
        first, "g1", QVError{platform::kURLErrorDomain, -1004, {}});
    // Only the last entry is compared because the alert from the refusal is still in the list.
    // These are assertions, as the block is called below and must not be empty.
    ASSERT_EQ(screen->shown.back(), "connection error");
    ASSERT_TRUE(screen->retry);
    // The log already holds "remove p1" twice, so it is emptied to leave only what the retry
    // sends.
    server->calls.clear();
    screen->retry();
    EXPECT_EQ(server->calls, (std::vector<std::string>{"remove p1"}));
}
