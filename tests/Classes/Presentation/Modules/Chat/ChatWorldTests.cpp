/*
 * Plays whole chat scenarios by touch against the sample server in the same process, from
 * discussing a news item to being removed from a group. Each test calls openTabBar first, then
 * reaches a conversation from Contacts, the share screen or a push. Client and server work
 * asynchronously, so conditions are polled with waitFor, and predicates that look at the screen
 * usually drain the main queue first. Results are read at both ends: views, presenters and storage
 * on the client, and the stores, held polls and pushes of sampleServer, which the tests also use
 * to cause events.
 */
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/Chat/QVChatMember.h"
#include "Classes/BusinessLogic/Models/States/Chat/QVChatState.h"
#include "Classes/BusinessLogic/Models/States/ProfileContent/QVProfileContentState.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServicesAssembly.h"
#include "Classes/BusinessLogic/Services/ChatStorage/QVChatStorageService.h"
#include "Classes/BusinessLogic/Services/PersistentStorage/QVPersistentStorage.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatPresenter.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatBaseContentView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/QVChatsContactsViewController.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Presenter/QVProfileContentPresenter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/QVProfileContentViewController.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/QVAppDelegate.h"
#include "Kit/KVBPageViewController/KVBPageViewController.h"
#include "Platform/Device/Application.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/Messaging/ChannelNames.h"
#include "Server/PubSub/PubSubServer.h"
#include "Server/Store/ChatStore.h"
#include "tests/Classes/Presentation/Modules/Chat/ChatWorldFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

namespace {

// bigNewsRow waits by itself, while rowsShown and newestRowBottomAndBarTop lay the table out and
// read it once, so a caller has to wait until the rows are there before using them.
class ChatWorldTest : public chattest::ChatWorldFixture {
protected:
    // The first big news row of Home, once the feed shows one.
    std::optional<platform::IndexPath>
    bigNewsRow(const std::shared_ptr<platform::TableView>& feed) {
        std::optional<platform::IndexPath> found;
        waitFor([&] {
            // An empty feed leaves found unset and is looked at again on the next poll; once a row
            // is found, break ends the inner loop and the test of found ends the outer one.
            for (int64_t section = 0; section < feed->numberOfSections() && !found; ++section) {
                for (int64_t row = 0; row < feed->numberOfRowsInSection(section); ++row) {
                    const auto path = platform::IndexPath::indexPathForRowInSection(row, section);
                    // A row's class is known only from its cell, and the table has cells only near
                    // the visible area, so each row is scrolled into view in turn. The feed is
                    // left scrolled to the row found.
                    feed->scrollToRowAtIndexPathAtScrollPositionAnimated(
                        path, platform::TableViewScrollPosition::Middle, false);
                    feed->layoutIfNeeded();
                    if (std::dynamic_pointer_cast<QVFeedNewsBigTableViewCell>(
                            feed->cellForRowAtIndexPath(path))) {
                        found = path;
                        break;
                    }
                }
            }
            return found.has_value();
        });
        return found;
    }
    // The rows of the conversation that show a message or an event.
    static size_t rowsShown(const std::shared_ptr<QVChatViewController>& conversation) {
        // Counts rows in view only, so a total equal to the chat's length also means that the
        // whole chat fits on screen; cells of other classes add 0.
        conversation->tableView->layoutIfNeeded();
        size_t rows = 0;
        for (const auto& cell : conversation->tableView->visibleCells())
            rows += std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell) != nullptr;
        return rows;
    }
    // The lowest edge of the newest row and the top of the input bar, in the window.
    static std::pair<double, double>
    newestRowBottomAndBarTop(const std::shared_ptr<QVChatViewController>& conversation) {
        auto table = conversation->tableView;
        table->layoutIfNeeded();
        // With no visible cell this stays -1, which fails the lower bound in the test that uses it
        // instead of passing for a row near the bar.
        double bottom = -1;
        for (const auto& cell : table->visibleCells())
            bottom = std::max(bottom, cell->convertRectToView(cell->bounds(), nullptr).maxY());
        auto bar = conversation->chatInputView;
        return {bottom, bar->convertRectToView(bar->bounds(), nullptr).origin.y};
    }
};

// Home's big news row, dragged aside, offers Discuss; the chat picked on "Share with" opens with
// the news item's card in its bar, as the whole item the feed holds.
TEST_F(ChatWorldTest, DiscussingABigNewsRowOpensThePickedChatWithItsCard) {
    ASSERT_TRUE(openTabBar());
    auto feed = std::dynamic_pointer_cast<QVFeedMainViewController>(tabs->selectedViewController());
    ASSERT_TRUE(feed);
    const auto row = bigNewsRow(feed->tableView);
    ASSERT_TRUE(row) << "Home shows no big news row";
    ASSERT_TRUE(tapSwipeButton(feed->tableView, *row, QVActionableTableViewCellItem::kDiscussTag));
    std::shared_ptr<QVChatsContactsViewController> sharing;
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        sharing = std::dynamic_pointer_cast<QVChatsContactsViewController>(presentedTop());
        return sharing && sharing->chatsTableView()->numberOfSections() > 0 &&
               sharing->chatsTableView()->numberOfRowsInSection(0) > 0;
    })) << "no share screen with the member's chats";
    auto chats = sharing->chatsTableView();
    chats->layoutIfNeeded();
    std::shared_ptr<QVChatTableViewCell> chatRow;
    for (const auto& cell : chats->visibleCells()) {
        // The cast gives null for a cell of another class, so after the loop chatRow is either the
        // first chat row in view or null when there is none.
        chatRow = std::dynamic_pointer_cast<QVChatTableViewCell>(cell);
        if (chatRow) break;
    }
    ASSERT_TRUE(chatRow) << "no chat row in view";
    // The name is read before the tap, while the row is still on screen, to compare it later with
    // the conversation's title.
    const std::string name = chatRow->titleLabel()->text();
    ASSERT_TRUE(tap(chatRow));
    std::shared_ptr<QVChatViewController> conversation;
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        conversation = std::dynamic_pointer_cast<QVChatViewController>(presentedTop());
        return conversation && conversation->chatInputView &&
               conversation->chatInputView->messageContentView();
    })) << "the chat did not open with the card";
    EXPECT_EQ(conversation->titleView->title(), name);

    // With the keyboard up the bar shows the card and, under it, the whole text line.
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return platform::KeyboardDriver::shared().isVisible();
    }));
    auto bar = conversation->chatInputView;
    auto text = bar->textView();
    // Converted to window coordinates so that it can be compared with the keyboard's frame; both
    // checks allow half a point for rounding.
    const auto line = text->convertRectToView(text->bounds(), nullptr);
    EXPECT_GE(line.size.height, QVChatInputView::kMinimumHeight - 0.5)
        << "the text line is squeezed";
    EXPECT_LE(line.maxY(), platform::KeyboardDriver::shared().frame().origin.y + 0.5)
        << "the keyboard covers the text line";
}

// A finger on the name of a one-to-one chat, where the bar shows it, opens the member's profile
// (the concierge has none).
TEST_F(ChatWorldTest, TappingAOneToOneChatsNameOpensTheMembersProfile) {
    ASSERT_TRUE(openTabBar());
    std::string name;
    std::string profileID;
    // The lambda stores name and profile id only for the chat it accepts, after its guards have
    // shown both optionals to be set.
    auto conversation = openChatFromContacts([&](const QVChat& chat) {
        if (chat.isGroupChat || chat.isConciergeChat() || !chat.recepientProfileID ||
            !chat.displayName)
            return false;
        name = *chat.displayName;
        profileID = *chat.recepientProfileID;
        return true;
    });
    ASSERT_TRUE(conversation) << "no one-to-one chat opened";
    auto title = conversation->titleView;
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return title->title() == name && !title->subtitle().empty();
    })) << title->title();
    mainWindow->layoutIfNeeded();
    const auto shown = title->convertRectToView(title->bounds(), nullptr);
    // A quarter of the width in from the left, at mid height: a title 200 wide starting at x = 80
    // is touched at x = 130.
    ASSERT_TRUE(touches.tapAtPoint({shown.origin.x + shown.size.width / 4, shown.midY()}));
    std::shared_ptr<QVContentPagesViewController> pager;
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        pager = std::dynamic_pointer_cast<QVContentPagesViewController>(presentedTop());
        return pager != nullptr;
    })) << "the name opened no page";
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        // Each link from pager to user may still be missing while the page loads, so each is
        // checked for null and a gap just means another poll. The id is compared in the
        // presenter's state, which tells whose profile the page holds whatever its views show.
        auto state =
            pager->pageViewController() ? pager->pageViewController()->currentState() : nullptr;
        auto page =
            state ? std::dynamic_pointer_cast<QVProfileContentViewController>(state->viewController)
                  : nullptr;
        auto presenter =
            page ? std::dynamic_pointer_cast<QVProfileContentPresenter>(page->output) : nullptr;
        auto user = presenter && presenter->state() ? presenter->state()->user : nullptr;
        return user && user->uniqueID == profileID;
    })) << "the page is not the member's profile";
}

// A short chat opens with its newest row just above the bar: three entries, more than the room
// above the raised bar and less than the room under the navigation bar.
TEST_F(ChatWorldTest, AShortChatOpensWithItsNewestRowAboveTheBar) {
    constexpr size_t kEntries = 3;
    ASSERT_TRUE(openTabBar());
    auto conversation = openChatFromContacts([&](const QVChat& chat) {
        // Up to 10 entries are asked for, not 3, so that a longer chat returns more than kEntries
        // and is turned down; with a limit of 3 a long chat would match too.
        return chat.uniqueID &&
               sampleServer->context().chats.history(*chat.uniqueID, std::nullopt, 10).size() ==
                   kEntries;
    });
    ASSERT_TRUE(conversation) << "no short chat opened";
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        // Measuring starts only after the loader is hidden and all three rows are in view, since
        // positions taken earlier could belong to an unfinished layout.
        return conversation->loaderView->isHidden() && rowsShown(conversation) == kEntries;
    })) << rowsShown(conversation)
        << " rows";
    const auto [bottom, bar] = newestRowBottomAndBarTop(conversation);
    // The two checks frame the row's lower edge: with the bar's top at y = 700, it must be greater
    // than 640 and at most 700.5. The first check alone would pass for a row left high up on the
    // screen.
    EXPECT_LE(bottom, bar + 0.5) << "the newest row runs under the bar";
    EXPECT_GT(bottom, bar - 60) << "the newest row is not at the bar";
}

// A message to a member whose client is in the background comes as a push; opening the push opens
// that chat's conversation on top, with the message.
TEST_F(ChatWorldTest, OpeningAChatMessagePushOpensTheChat) {
    ASSERT_TRUE(openTabBar());
    auto& context = sampleServer->context();
    std::optional<server::ChatStore::Chat> chat;
    std::string writer;
    // Takes the first one-to-one chat with a partner other than the concierge. In a chat with the
    // concierge alone writer stays empty, so the search goes on.
    for (const auto& summary : context.chats.summariesOf(memberID)) {
        if (summary.chat.isGroup) continue;
        for (const auto& other : summary.chat.members)
            if (other != memberID && other != "prof_qvconcierge") writer = other;
        if (!writer.empty()) {
            chat = summary.chat;
            break;
        }
    }
    ASSERT_TRUE(chat) << "no one-to-one chat";
    services->persistentStorage()->setObjectForKey(
        nlohmann::json(true), QVTabBarInteractor::kPushNotificationsPermissionsKey);
    auto application = platform::Application::shared();
    // The application goes through launch and activation before the background, and the main queue
    // is drained after each of the last two steps so that work they queued runs before the test
    // goes on.
    ASSERT_TRUE(application->simulateLaunch());
    if (delegate->window) delegate->window->setHidden(true);
    ASSERT_TRUE(application->simulateBecomeActive());
    presentationtest::drainMainQueue();
    ASSERT_TRUE(application->simulateEnterBackground());
    presentationtest::drainMainQueue();

    // A phone keeps no connection in the background: the client's presence on the chat times out
    // while it waits on a poll. The time-out may answer that poll and the client be back on the
    // chat before the message; a later message then finds it away.
    auto& pubsub = sampleServer->pubSub();
    std::optional<std::string> device;
    ASSERT_TRUE(waitFor([&] {
        // The dash closes the member's id, so for m1 the occupant m1-a matches while m12-a does
        // not. The uuid found is what timeOut needs below.
        for (const auto& uuid : pubsub.occupants(server::ChannelNames::chat(chat->chatID)))
            if (uuid.starts_with(memberID + "-")) device = uuid;
        return device.has_value();
    })) << "the client is not on the chat";
    std::optional<nlohmann::json> push;
    std::string text;
    // Each round times the client out, sends a message and looks for its push, and the loop ends
    // once there is one; 10 rounds without a push fail the test. The attempt number makes the
    // texts distinct, so text afterwards names exactly the message whose push arrived.
    for (int attempt = 1; attempt <= 10 && !push; ++attempt) {
        ASSERT_TRUE(waitFor([&] { return pubsub.heldRequestCount() > 0; }));
        pubsub.timeOut(*device);
        // Counted after the time-out and before the send, so the search below leaves out
        // deliveries made for earlier attempts.
        const size_t before = pubsub.pushDeliveries().size();
        text = "Are you around? (" + std::to_string(attempt) + ")";
        server::ChatService(context).send(writer, chat->chatID, "L-push-" + std::to_string(attempt),
                                          text, std::nullopt);
        const auto deliveries = pubsub.pushDeliveries();
        for (size_t index = before; index < deliveries.size() && !push; ++index) {
            // With exceptions off, a payload that is not JSON parses to a discarded value, which
            // is_object turns away.
            auto payload = nlohmann::json::parse(deliveries[index].payload, nullptr, false);
            if (payload.is_object() && payload["aps"].value("chat_id", "") == chat->chatID)
                push = payload;
        }
    }
    ASSERT_TRUE(push) << "no push for the messages, " << pubsub.pushRegistrations().size()
                      << " devices registered";

    ASSERT_TRUE(application->simulateOpenRemoteNotification(*push));
    std::shared_ptr<QVChatViewController> conversation;
    ASSERT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        conversation = std::dynamic_pointer_cast<QVChatViewController>(presentedTop());
        auto presenter = conversation
                             ? std::dynamic_pointer_cast<QVChatPresenter>(conversation->output)
                             : nullptr;
        return presenter && presenter->state->chat &&
               presenter->state->chat->uniqueID == chat->chatID;
    })) << "the push opened no conversation of its chat";
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        conversation->tableView->layoutIfNeeded();
        for (const auto& cell : conversation->tableView->visibleCells()) {
            auto row = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell);
            auto bubble =
                row ? std::dynamic_pointer_cast<QVChatMessageContentView>(row->messageContentView())
                    : nullptr;
            if (bubble && bubble->text() == text) return true;
        }
        return false;
    })) << "the conversation does not show the message";
}

// Opening a chat with unread messages reads them: the server hears of it, so its count for the
// member is 0 and the list it gives after a relaunch shows none.
TEST_F(ChatWorldTest, OpeningAChatReadsItOnTheServer) {
    ASSERT_TRUE(openTabBar());
    std::string chatID;
    int64_t unread = 0;
    auto conversation = openChatFromContacts([&](const QVChat& chat) {
        if (chat.unreadMessagesCount == 0 || !chat.uniqueID) return false;
        chatID = *chat.uniqueID;
        // tapChatRow calls the lambda before it taps, so this is the server's count before the
        // conversation opens.
        unread = serverUnreadCount(chatID);
        return true;
    });
    ASSERT_TRUE(conversation) << "no chat with unread messages opened";
    // Without a count above 0 at the start, the drop to 0 below would prove nothing; the -1 for an
    // unknown chat fails here as well.
    ASSERT_GT(unread, 0) << "read before the member saw it";
    EXPECT_TRUE(waitFor([&] { return serverUnreadCount(chatID) == 0; }))
        << serverUnreadCount(chatID) << " unread on the server";
}

// A member removed from a group while he reads it is told: his conversation closes its input and
// counts one member less, and his list no longer holds the group.
TEST_F(ChatWorldTest, AMemberRemovedFromAnOpenGroupIsTold) {
    ASSERT_TRUE(openTabBar());
    std::string chatID;
    std::string remover;
    size_t members = 0;
    auto conversation = openChatFromContacts([&](const QVChat& chat) {
        if (!chat.isGroupChat || !chat.uniqueID || !chat.members) return false;
        for (const auto& member : *chat.members)
            if (member && member->uniqueID && *member->uniqueID != memberID)
                remover = *member->uniqueID;
        chatID = *chat.uniqueID;
        members = chat.members->size();
        // More than two members means that at least two remain, so the plural wording fits before
        // and after: a group of 3 goes from "3 members" to "2 members".
        return members > 2 && !remover.empty();
    });
    ASSERT_TRUE(conversation) << "no group of three or more opened";
    auto bar = conversation->chatInputView;
    // An editable input and the full count are awaited first, so that the closed input and the
    // lower count checked later are real changes.
    ASSERT_TRUE(waitFor([&] { return bar->textView()->isEditable(); }));
    const std::string before = std::to_string(members) + " members";
    ASSERT_TRUE(waitFor([&] { return conversation->titleView->subtitle() == before; }))
        << conversation->titleView->subtitle();

    // The removal comes between two of the client's polls, as it may on any network: the poll
    // waiting now is answered empty, and the next one asks only after the removal.
    auto& pubsub = sampleServer->pubSub();
    ASSERT_TRUE(waitFor([&] { return pubsub.heldRequestCount() > 0; }));
    pubsub.shedHeldRequest();
    // Yields to the other threads without draining the main queue here, and gives up after a
    // million turns. The assertion that follows is the precondition of the case: a poll still held
    // could carry the removal at once.
    for (int spin = 0; spin < 1000000 && pubsub.heldRequestCount() > 0; ++spin)
        std::this_thread::yield();
    ASSERT_EQ(pubsub.heldRequestCount(), 0u);
    server::ChatService(sampleServer->context()).removeMember(remover, chatID, memberID);
    const std::string after = std::to_string(members - 1) + " members";
    EXPECT_TRUE(waitFor([&] {
        presentationtest::drainMainQueue();
        return !bar->textView()->isEditable() && conversation->titleView->subtitle() == after;
    })) << conversation->titleView->subtitle();
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    EXPECT_EQ(bar->textView()->placeholder(), "") << "a closed bar invites no message";
    for (const auto& button : {bar->addContentButton(), bar->sendButton()})
        EXPECT_LT(button->imageView()->alpha(), 1) << "a disabled button looks disabled";
    // Looks in the client's own chat storage, not on the server, and waits because the group may
    // be dropped there later than the bar closes.
    EXPECT_TRUE(waitFor([&] { return !services->chatStorageService()->chatWithUniqueID(chatID); }))
        << "the group stays in the member's list";
}

} // namespace
