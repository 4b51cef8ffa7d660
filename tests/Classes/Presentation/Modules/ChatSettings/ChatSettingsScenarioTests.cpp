/*
 * Runs a group chat's settings screen against a server and checks what the table shows beside what
 * the chat model holds. Each test opens the "Deal team" group first, since the fixture's screen,
 * chat and navigation are used straight after. Some steps go in as touches and typed keys, others
 * as direct presenter calls, and the tests then wait for the answer before reading results. The
 * presenter keeps members whose removal is pending in a candidate list, which must be empty again
 * once the server has confirmed or refused.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/States/ChatsUsers/QVChatsUsersState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/Chat/QVChatService.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsPresenter.h"
#include "Classes/Presentation/Modules/ChatSettings/Presenter/QVChatSettingsState.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsAddPersonTableViewCell.h"
#include "Classes/Presentation/Modules/ChatSettings/View/Cells/QVChatSettingsMemberTableViewCell.h"
#include "Classes/Presentation/Modules/ChatSettings/View/QVChatSettingsViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ChatsUsers/Presenter/QVChatsUsersPresenter.h"
#include "Classes/Presentation/Modules/ChatsUsers/View/QVChatsUsersViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Kit/KVBSnacks/KVBSnacks.h"
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewSwipeToDelete.h"
#include "Platform/UI/TextField.h"
#include "tests/Classes/Presentation/Modules/ChatSettings/ChatSettingsFixture.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using chatsettingstest::ChatSettingsFixture;

// Adds lookups that deliberately read different sources: others() and memberCount() read the chat
// model, listedMember() the presenter's state, and rightButtonTitle() the navigation item. A test
// can so tell a stale screen from a stale model.
class ChatSettingsScenario : public ChatSettingsFixture {
protected:
    std::string me() { return member()->uniqueID.value_or(""); }
    // The other members' names, as the screen first lists them.
    std::vector<std::string> others() {
        // Follows the order of chat->members and leaves out the signed-in member by ID, so a group
        // of three gives two names. Once a removal is through, the name may be gone from here, so
        // tests take it beforehand.
        std::vector<std::string> names;
        for (const auto& listed :
             chat->members.value_or(std::vector<std::shared_ptr<QVChatMember>>{}))
            if (listed->uniqueID != me()) names.push_back(listed->name.value_or(""));
        return names;
    }
    // Hands out the presenter's own object, as didTriggerDeleteMember() expects a member and not a
    // name. Null when no listed member has that name.
    std::shared_ptr<QVChatMember> listedMember(const std::string& name) {
        for (const auto& listed : presenter()->state->chatMembers)
            if (listed->name == name) return listed;
        return nullptr;
    }
    // An absent button and a button without a title both read as an empty string.
    std::string rightButtonTitle() {
        auto item = screen->navigationItem()->rightBarButtonItem();
        return item ? item->title().value_or("") : std::string();
    }
    bool pressRightButton() {
        // Sends the button's action directly instead of touching it, then drains the main queue so
        // that work queued by the action has run before the caller checks anything.
        auto item = screen->navigationItem()->rightBarButtonItem();
        if (!item) return false;
        item->sendAction();
        presentationtest::drainMainQueue();
        return true;
    }
    // Edit mode's delete control of the member's row, then the row's Delete button.
    bool deleteByTouch(const std::string& name) {
        // False when the row is not listed, when it shows no delete control, as outside edit mode,
        // or when a tap fails. The first tap has to come before the second, because it is what
        // brings up the row's Delete button.
        auto row = memberRow(name);
        if (!row || !row->showsDeleteControl() || !tap(row->deleteControl())) return false;
        return tap(screen->tableView()->swipeToDelete()->deleteButton());
    }
    // Removed on the server behind the screen's back, so that the screen's removal is refused.
    void removeBehindTheScreen(const std::string& name) {
        // The wait makes sure the server has dropped the member before the screen asks for the
        // same removal. ASSERT_TRUE returns from the function it stands in, so this helper must
        // stay void, and a failure here does not by itself end the calling test.
        bool done = false;
        services->chatService()->removeMemberWithIDFromChatWithIDCompletion(
            memberID(name), chat->uniqueID.value_or(""),
            [&](auto, auto, std::optional<QVError> error) {
                EXPECT_FALSE(error);
                done = true;
            });
        ASSERT_TRUE(waitFor([&] { return done; }));
    }
    // Counts the signed-in member too; a chat without a member list counts as 0.
    size_t memberCount() const { return chat->members ? chat->members->size() : 0; }
};

} // namespace

// A blank name must be stopped on the screen, while a real one must reach the server, the chat
// model and the title of the conversation underneath.
TEST_F(ChatSettingsScenario, TheSettingsButtonOpensTheGroupAndARenameReachesTheConversation) {
    ASSERT_TRUE(openDealTeamSettings());
    EXPECT_EQ(screen->title(), "Group settings");
    EXPECT_EQ(memberNames().size(), 3u);
    EXPECT_EQ(rightButtonTitle(), "Edit");
    // Few rows: the leave button rests 24 points above the bottom of the visible area.
    auto table = screen->tableView();
    // The table's content coordinates put this line at offset.y + height - inset.bottom. With a
    // height of 700, a bottom inset of 120 and an offset of -64 it lies at 700 - (120 + 64) = 516.
    const double visibleBottom =
        table->frame().height() - (table->contentInset().bottom - table->contentOffset().y);
    EXPECT_DOUBLE_EQ(screen->leaveChatButtonContainer()->frame().minY(), visibleBottom);
    // This frame is in the container's coordinates: the button starts 48 points below the
    // container's top and ends at 96.
    EXPECT_EQ(screen->leaveChatButton()->frame(),
              (platform::Rect{0, 48, table->frame().width(), 48}));
    auto field = nameField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Deal team");

    // Focus comes first, as the check after the blank name expects the field to be still the first
    // responder.
    ASSERT_TRUE(tap(field));
    while (!field->text().empty())
        field->deleteBackward();
    // The newline stands for the return key. loading() is read at once, with no wait, so a request
    // started by that key would show.
    type(field, "   \n");
    EXPECT_FALSE(loading()) << "a name of spaces went to the server";
    EXPECT_TRUE(field->isFirstResponder()) << "the return key took a name of spaces";
    // Spaces still in the field would otherwise lead the new name.
    while (!field->text().empty())
        field->deleteBackward();
    type(field, "Deal team II\n");
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(chat->displayName, "Deal team II");

    ASSERT_TRUE(backToConversation());
    EXPECT_EQ(conversation->titleView->title(), "Deal team II");
}

// Two stages are awaited separately, so a failure tells whether the pager never came or came with
// the wrong page.
TEST_F(ChatSettingsScenario, AMemberRowOpensThatMembersPage) {
    ASSERT_TRUE(openDealTeamSettings());
    const auto name = others().front();
    auto row = memberRow(name);
    ASSERT_TRUE(row);
    ASSERT_TRUE(tap(row));
    // Declared outside the lambda so that the controller found by the last poll is still at hand
    // for the second wait.
    std::shared_ptr<QVContentPagesViewController> pager;
    ASSERT_TRUE(waitFor([&] {
        pager = std::dynamic_pointer_cast<QVContentPagesViewController>(
            chatNavigation->topViewController());
        return pager != nullptr;
    })) << "the row opened no page";
    // The pager can be on top before it has a current state, so a null state means "not yet" and
    // the poll goes on.
    EXPECT_TRUE(waitFor([&] {
        auto state = pager->pageViewController()->currentState();
        return state && std::dynamic_pointer_cast<QVProfileContentViewController>(
                            state->viewController) != nullptr;
    })) << "the page is not the member's profile";
}

// Around each round avatar lies the row's own ground, not a square of another colour.
TEST_F(ChatSettingsScenario, AMembersAvatarSitsOnTheRowsGround) {
    ASSERT_TRUE(openDealTeamSettings());
    auto row =
        std::dynamic_pointer_cast<QVChatSettingsMemberTableViewCell>(memberRow(others().front()));
    ASSERT_TRUE(row);
    // The nullptr target takes the rectangle out of the view's own coordinates into those in which
    // the rendered screen is probed.
    const auto avatar =
        row->profilesView()->convertRectToView(row->profilesView()->bounds(), nullptr);
    // One picture serves both samples, so they cannot come from different frames. On a 40-point
    // avatar the point 3 in and 3 down lies about 24 points from the centre, outside the radius of
    // 20.
    const auto picture = platform::ScreenRenderer::renderScreen();
    // The photo's corner, outside its circle, and the row just left of the avatar.
    const auto corner = drawtest::at(picture, avatar.minX() + 3, avatar.minY() + 3);
    // Same height as the corner sample, so a ground that changes from top to bottom would not
    // upset the comparison.
    const auto beside = drawtest::at(picture, avatar.minX() - 4, avatar.minY() + 3);
    EXPECT_TRUE(drawtest::near(corner, beside))
        << "the avatar's corner is " << int(corner[0]) << " where the row is " << int(beside[0]);
}

TEST_F(ChatSettingsScenario, EditThenDeleteARowRemovesTheMemberOnceTheServerConfirms) {
    ASSERT_TRUE(openDealTeamSettings());
    // Taken before the removal, because others() reads the chat model, which loses this member.
    const auto gone = others().front();
    ASSERT_TRUE(pressRightButton());
    EXPECT_EQ(rightButtonTitle(), "Done");
    EXPECT_EQ(memberNames().size(), 2u) << "edit mode lists only the others";
    EXPECT_FALSE(nameField()) << "edit mode hides the name";

    ASSERT_TRUE(deleteByTouch(gone));
    ASSERT_TRUE(waitUntilLoaded());
    const auto names = memberNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0);
    // The model is checked apart from the rows: three members less one.
    EXPECT_EQ(memberCount(), 2u);
    EXPECT_TRUE(presenter()->state->removeCandidatesFromChatMembers.empty());

    ASSERT_TRUE(backToConversation());
    // The bar says "Connecting..." while the chat's channels are joined again; then the count.
    EXPECT_TRUE(waitFor([&] { return conversation->titleView->subtitle() == "2 members"; }))
        << conversation->titleView->subtitle();
}

// A refusal is the server's answer, not a lost connection: its reason shows once, nothing is
// offered again, and the member comes back at the end of the list.
TEST_F(ChatSettingsScenario, ARefusedRemovalReturnsAtTheEndWithTheServersReason) {
    ASSERT_TRUE(openDealTeamSettings());
    // The name is read while the member is still in the chat.
    const auto refused = others().front();
    removeBehindTheScreen(refused);
    // The row must still be listed although the server has already dropped the member; otherwise
    // deleteByTouch() finds nothing to tap.
    ASSERT_TRUE(pressRightButton());
    ASSERT_TRUE(deleteByTouch(refused));
    ASSERT_TRUE(waitUntilLoaded());
    // The alert has its own wait, as the end of loading does not promise that it is already up.
    ASSERT_TRUE(waitFor([&] { return alert() != nullptr; }));
    // Only a part of the reason is matched, so the words around it may change.
    EXPECT_NE(alert()->message().value_or("").find("not found"), std::string::npos)
        << alert()->message().value_or("");
    EXPECT_FALSE(KVBSnacks::sharedInstance()->snacksWindow()) << "a refusal offered a retry";
    const auto names = memberNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), refused);
    EXPECT_TRUE(presenter()->state->removeCandidatesFromChatMembers.empty());
}

// The first refused, the second confirmed: the chat loses only the confirmed member.
TEST_F(ChatSettingsScenario, TwoRemovalsInFlightSettleEachTheirOwnMember) {
    ASSERT_TRUE(openDealTeamSettings());
    const auto refused = others().at(0);
    const auto removed = others().at(1);
    removeBehindTheScreen(refused);
    // Both objects are fetched before the first trigger, so finding the second does not depend on
    // what the first does to the presenter's list.
    auto firstMember = listedMember(refused);
    auto secondMember = listedMember(removed);
    ASSERT_TRUE(firstMember && secondMember);
    // Called on the presenter with no wait in between, so the second removal starts before the
    // first is settled. The two candidates counted next prove the overlap.
    presenter()->didTriggerDeleteMember(firstMember);
    presenter()->didTriggerDeleteMember(secondMember);
    EXPECT_EQ(presenter()->state->removeCandidatesFromChatMembers.size(), 2u);
    // An empty candidate list means that both answers have been handled, in whichever order they
    // came.
    ASSERT_TRUE(waitFor(
        [&] { return presenter()->state->removeCandidatesFromChatMembers.empty() && !loading(); }));
    const auto names = memberNames();
    // Edit mode is off, so the signed-in member is listed too: three rows less the confirmed one
    // leave her in front and the refused member at the back.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.back(), refused);
    EXPECT_EQ(std::count(names.begin(), names.end(), removed), 0);
    std::set<std::string> kept;
    for (const auto& listed : *chat->members)
        kept.insert(listed->name.value_or(""));
    EXPECT_FALSE(kept.contains(removed));
    EXPECT_TRUE(kept.contains(names.front())) << "the member's own entry went";
}

TEST_F(ChatSettingsScenario, AddPersonAsksForThePickerAndItsPickJoinsTheGroup) {
    ASSERT_TRUE(openDealTeamSettings());
    std::shared_ptr<platform::TableViewCell> addPerson;
    // Looks among the cells on screen only, so the row has to be visible without scrolling.
    for (const auto& cell : screen->tableView()->visibleCells())
        if (std::dynamic_pointer_cast<QVChatSettingsAddPersonTableViewCell>(cell)) addPerson = cell;
    ASSERT_TRUE(addPerson);
    ASSERT_TRUE(tap(addPerson));
    std::shared_ptr<QVChatsUsersViewController> picker;
    ASSERT_TRUE(waitFor([&] {
        picker = std::dynamic_pointer_cast<QVChatsUsersViewController>(
            chatNavigation->topViewController());
        return picker != nullptr;
    })) << "Add person opens no picker";
    auto pickerPresenter = std::dynamic_pointer_cast<QVChatsUsersPresenter>(picker->output);
    ASSERT_TRUE(pickerPresenter && pickerPresenter->state);
    // IDs are compared as sets, so neither order nor repeats matter. Should the picker's state
    // hold no disabled IDs, the empty default fails the comparison.
    std::set<std::string> members;
    for (const auto& member : *chat->members)
        if (member->uniqueID) members.insert(*member->uniqueID);
    const auto disabled =
        pickerPresenter->state->initiallyDisabledUsersIDs.value_or(QVChatsUsersState::IDs{});
    EXPECT_EQ(std::set<std::string>(disabled.begin(), disabled.end()), members)
        << "the group's members are not greyed in the picker";
    // Back to the settings without choosing; the pick is then handed to the presenter directly.
    chatNavigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();

    // The picker answers with the partner of a one-to-one chat who is not in the group.
    std::string newcomer;
    // An empty memberID() means that nobody in the group has that name. The loop does not stop at
    // a match, so the last fitting chat supplies the newcomer.
    for (const auto& listed : services->chatStorageService()->chats())
        if (!listed->isGroupChat && listed->recepientProfileID &&
            memberID(listed->displayName.value_or("")).empty())
            newcomer = *listed->recepientProfileID;
    ASSERT_FALSE(newcomer.empty());
    // An empty pick must start no request, which is why loading() is checked without a wait.
    presenter()->didSelectChatUsersWithIDs({});
    EXPECT_FALSE(loading()) << "an empty pick went to the server";
    presenter()->didSelectChatUsersWithIDs({newcomer});
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(memberNames().size(), 4u);
    EXPECT_EQ(memberCount(), 4u);

    // The same person again, with another name: still one row.
    auto copy = std::make_shared<QVChatMember>();
    // Same ID under a different name: the count stays at 4 only if members are told apart by ID.
    copy->uniqueID = newcomer;
    copy->name = "Someone else";
    presenter()->didAddChatMembersToChatWithID({copy}, chat->uniqueID);
    EXPECT_EQ(memberNames().size(), 4u);
    EXPECT_EQ(memberCount(), 4u);
}

TEST_F(ChatSettingsScenario, LeavingDropsTheGroupAndReturnsToTheContactsTab) {
    ASSERT_TRUE(openDealTeamSettings());
    // Brings the button's frame up to date before the tap aims at it.
    screen->view()->layoutIfNeeded();
    ASSERT_TRUE(tap(screen->leaveChatButton()));
    // Both conditions count: whatever was presented over the tab bar is gone, and the selected tab
    // is the contacts one.
    ASSERT_TRUE(waitFor([&] {
        return !tabBar->presentedViewController() &&
               std::dynamic_pointer_cast<QVChatsContactsViewController>(
                   tabBar->selectedViewController());
    })) << "the contacts tab is not shown";
    // none_of is true for an empty range, so without the first test a list that lost all its chats
    // would pass.
    ASSERT_TRUE(waitFor([&] {
        const auto chats = services->chatStorageService()->chats();
        return !chats.empty() && std::none_of(chats.begin(), chats.end(), [](const auto& listed) {
            return listed->displayName == "Deal team";
        });
    })) << "the group stays in the chat list";
}

// A chat opened over the screen in edit mode and closed again finds Done still there.
TEST_F(ChatSettingsScenario, DoneStaysWhileEditingWhenTheScreenAppearsAgain) {
    ASSERT_TRUE(openDealTeamSettings());
    ASSERT_TRUE(pressRightButton());
    ASSERT_EQ(rightButtonTitle(), "Done");
    // A bare controller is enough to cover the screen; popping it makes the screen appear again.
    // Neither move is animated, so no transition has to be waited for.
    chatNavigation->pushViewController(std::make_shared<platform::ViewController>(), false);
    presentationtest::drainMainQueue();
    chatNavigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();
    // Title and table are checked together, since a button reading Done over a table no longer
    // editing would be just as wrong.
    EXPECT_EQ(rightButtonTitle(), "Done");
    EXPECT_TRUE(screen->tableView()->isEditing());
}
