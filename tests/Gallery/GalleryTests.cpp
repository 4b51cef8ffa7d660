#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/CommonCellItems/QVActionableTableViewCellItem.h"
#include "Classes/Presentation/CommonViews/SwipeableTableViewCell/QVSwipeableTableViewCell.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Views/QVDropDownButton.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Cells/QVChatTableViewCell.h"
#include "Classes/Presentation/Modules/ChatsContacts/View/Views/QVCountView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselTableViewCell.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/View/QVFeedMainViewController.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/ActivityViewController.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertActionStyle.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CollectionView.h"
#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TabBarItem.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/TableViewScrollPosition.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "tests/Gallery/GalleryFixture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gallerytest {
namespace {

using Gallery = GalleryFixture;

TEST_F(Gallery, SigningInAndTheFiveTabs) {
    ASSERT_NO_FATAL_FAILURE(signIn("sign-in"));
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    const auto buttons = bar->itemViews();
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(tap(buttons[i])) << "tab " << i;
        const auto title = buttons[i]->item()->title();
        picture("tab-" + std::to_string(i + 1) + "-" + title.value_or("untitled"));
    }
}

// The bookmarks by kind: the title in the bar follows the kind picked, whole each time.
TEST_F(Gallery, BookmarksByKind) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews()[1]));
    // The kinds come with the first page of bookmarks; until then the title offers none.
    const auto pick = [&](const std::string& kind) {
        for (int attempt = 0; attempt < 5 && platform::AlertController::presentedAlerts().empty();
             ++attempt) {
            ASSERT_TRUE(tap(find<QVDropDownButton>())) << "no title to pick a kind with";
            qvtest::runMainLoopUntil(
                [] { return !platform::AlertController::presentedAlerts().empty(); }, 3);
        }
        ASSERT_TRUE(tapAlertAction(kind)) << "no kind " << kind;
    };
    ASSERT_NO_FATAL_FAILURE(pick("News"));
    picture("bookmarks-news");
    ASSERT_NO_FATAL_FAILURE(pick("All bookmarks"));
    picture("bookmarks-all");
}

// Each kind of bookmark, and the page its first row opens: firms, syndicates and the others the
// feed does not lead to.
TEST_F(Gallery, BookmarkedPagesOfEachKind) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews()[1]));
    std::vector<std::string> kinds;
    for (int attempt = 0; attempt < 5 && kinds.empty(); ++attempt) {
        ASSERT_TRUE(tap(find<QVDropDownButton>()));
        qvtest::runMainLoopUntil(
            [] { return !platform::AlertController::presentedAlerts().empty(); }, 3);
        const auto alerts = platform::AlertController::presentedAlerts();
        if (alerts.empty()) continue;
        for (const auto& action : alerts.front()->actions())
            if (action->style() != platform::AlertActionStyle::Cancel)
                kinds.push_back(action->title().value_or(""));
        ASSERT_TRUE(tapAlertAction("Cancel"));
    }
    ASSERT_GT(kinds.size(), 2u) << "no kinds of bookmarks";
    for (size_t i = 1; i < kinds.size(); ++i) {
        ASSERT_TRUE(tap(find<QVDropDownButton>()));
        ASSERT_TRUE(tapAlertAction(kinds[i])) << kinds[i];
        std::string name = "bookmarks-kind-" + kinds[i];
        std::replace(name.begin(), name.end(), ' ', '-');
        picture(name);
        std::shared_ptr<platform::TableViewCell> first;
        waitFor([&] {
            auto list = find<platform::TableView>();
            const auto rows = list ? list->visibleCells() : decltype(list->visibleCells()){};
            first = rows.empty() ? nullptr : rows.front();
            return first != nullptr;
        });
        if (!first) continue;
        ASSERT_TRUE(tap(first));
        ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; })) << kinds[i];
        picture(name + "-page");
        if (auto member = label("VIEW")) {
            // A firm's team member opens the member's profile.
            ASSERT_TRUE(tap(member));
            ASSERT_TRUE(waitFor([&] { return !label("VIEW"); }))
                << "the member's profile did not open: " << platform::ScreenDump::dump();
            picture(name + "-page-member-profile");
            ASSERT_TRUE(tapBack());
            ASSERT_TRUE(waitFor([&] { return label("VIEW") != nullptr; }));
        }
        if (auto request = label("REQUEST FULL ACCESS")) {
            // A member asks for a syndicate's papers: a request that waits, or the questions
            // that make a member accredited.
            ASSERT_TRUE(tap(request));
            waitFor([&] { return label("PENDING") || label("Questionnaire"); });
            picture(name + "-page-requested");
            if (label("Questionnaire")) {
                ASSERT_TRUE(tapBack());
            }
        }
        ASSERT_TRUE(tapBack()) << "no way back from the page of " << kinds[i];
        ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }));
        settle();
    }
}

// Every step of signing up with a new address, as far as the tab bar.
TEST_F(Gallery, EverySignUpStep) {
    const auto waitToSee = [&](const std::string& text) {
        return waitFor([&] { return label(text) != nullptr; });
    };
    ASSERT_NO_FATAL_FAILURE(openEmailPage());
    type("wren.okafor@members.example", true);
    ASSERT_TRUE(waitToSee("New on Quovana?"));
    picture("sign-up-1-name");
    ASSERT_TRUE(tapText("First name"));
    type("Wren", true);
    type("Okafor", true);
    type("Lantern-Harbor-52");
    picture("sign-up-1-name-filled");
    ASSERT_TRUE(tapText("SIGN UP", true));
    ASSERT_TRUE(waitToSee("Experienced institutional investor or manager"));
    picture("sign-up-2-experience");
    ASSERT_TRUE(tapText("Experienced institutional investor or manager"));
    ASSERT_TRUE(waitFor([&] { return label("SKIP", true) != nullptr; }));
    picture("sign-up-3-business");
    ASSERT_TRUE(tapText("SKIP", true));
    ASSERT_TRUE(waitToSee("What's your investor type?"));
    picture("sign-up-4-investor-type");
    ASSERT_TRUE(tapText("Asset owner"));
    picture("sign-up-4-investor-type-asset-owner");
    ASSERT_TRUE(tapText("Pension fund"));
    ASSERT_TRUE(waitToSee("What's your interests?"));
    picture("sign-up-5-interests");
    for (const char* interest : {"Private equity", "Venture capital", "Real estate"})
        ASSERT_TRUE(tapText(interest)) << interest;
    picture("sign-up-5-interests-chosen");
    ASSERT_TRUE(tapText("NEXT", true));
    ASSERT_TRUE(waitToSee("Profile image"));
    picture("sign-up-6-profile-image");
    ASSERT_TRUE(tapText("SKIP", true));
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(answerNotificationsPrompt());
    picture("sign-up-done");
    // A new member's lists: nothing bookmarked, no chat but the concierge's, no notification.
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    for (size_t tab = 1; tab <= 3; ++tab) {
        ASSERT_TRUE(tap(bar->itemViews()[tab]));
        const auto title = bar->itemViews()[tab]->item()->title();
        picture("new-member-" + title.value_or("untitled"));
    }
    ASSERT_TRUE(tap(bar->itemViews()[0]));
    // A member not yet accredited who asks for a syndicate's papers answers the questions first.
    ASSERT_TRUE(waitForTop<QVFeedMainViewController>());
    ASSERT_TRUE(openFirstSyndicate()) << "no syndicate page opened from the feed";
    ASSERT_TRUE(tapText("REQUEST FULL ACCESS"));
    ASSERT_TRUE(waitToSee("Questionnaire")) << platform::ScreenDump::dump();
    picture("syndicate-questionnaire");
}

// The settings, the screens their rows open, and landing again after signing out.
TEST_F(Gallery, EverySettingsScreen) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews().back()));
    picture("settings");
    const auto settings = topController();
    // About, terms and privacy are the sample server's web pages, drawn as their text; the last
    // rows are tapped once the list is swiped up from under the tab bar.
    for (const char* row : {"Edit profile", "Manage interests", "Preferences", "Change password",
                            "Add phone number", "About", "Terms of use", "Privacy policy"}) {
        if (std::string(row) == "About") {
            touches.pan({187, 560}, {187, 160});
            waitFor([&] { return !loading(); });
        }
        ASSERT_TRUE(tapText(row)) << "no row " << row;
        ASSERT_TRUE(waitFor([&] { return topController() != settings; })) << row;
        std::string name = std::string("settings-") + row;
        std::replace(name.begin(), name.end(), ' ', '-');
        picture(name);
        ASSERT_TRUE(tapBack()) << "no way back from " << row;
        ASSERT_TRUE(waitFor([&] { return topController() == settings; }));
        settle();
    }
    ASSERT_TRUE(tapText("Log out"));
    ASSERT_TRUE(waitFor([&] { return label("JOIN WITH EMAIL", true) != nullptr; }));
    picture("signed-out");
}

// Search over the feed, with what it finds for part of a member's name.
TEST_F(Gallery, SearchAndWhatItFinds) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapRightBarButton()) << "the feed's bar has no search";
    ASSERT_TRUE(waitFor([] { return platform::KeyboardDriver::shared().isVisible(); }));
    picture("search");
    type("Casp");
    // The typeahead lists the member whose name starts so, once its answer is in.
    ASSERT_TRUE(waitFor([&] { return label("Caspian Aldermere") != nullptr; }))
        << "the typeahead lists no member";
    picture("search-typeahead");
    type("", true);
    waitFor([&] { return !loading(); });
    picture("search-results");
}

// The chats: a group's conversation, its settings and the picker of members for a new chat.
TEST_F(Gallery, ConversationGroupSettingsAndTheMembersPicker) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews()[2]));
    ASSERT_TRUE(tapText("Deal team")) << "no group chat in the list";
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; }));
    picture("chat-conversation");
    type("Thanks, all.");
    auto input = find<QVChatInputView>();
    ASSERT_TRUE(input);
    ASSERT_TRUE(tap(input->sendButton()));
    ASSERT_TRUE(waitFor([&] { return input->textView()->text().empty(); })) << "nothing was sent";
    picture("chat-conversation-sent");
    ASSERT_TRUE(tapRightBarButton()) << "the group's bar has no settings";
    picture("chat-group-settings");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }));
    // The chat just written in reads "Just now", whole.
    ASSERT_TRUE(waitFor([&] { return label("Just now") != nullptr; }));
    picture("chats-just-now");
    ASSERT_TRUE(tapRightBarButton()) << "the contacts' bar has no more button";
    picture("chats-more-sheet");
    const auto alerts = platform::AlertController::presentedAlerts();
    ASSERT_FALSE(alerts.empty());
    const auto actions = alerts.front()->actions();
    ASSERT_FALSE(actions.empty());
    ASSERT_TRUE(tapAlertAction(actions.front()->title().value_or("")));
    picture("chats-members-picker");
}

// The share sheet of a feed row, its share button bared by swiping the row aside.
TEST_F(Gallery, TheShareSheetOfAFeedRow) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForTop<QVFeedMainViewController>());
    auto row = std::dynamic_pointer_cast<QVSwipeableTableViewCell>(
        feedRow([](const KVBTableViewCellItemProtocol& item) { return isItemOf(item, "news_"); }));
    ASSERT_TRUE(row) << "no news to share";
    std::shared_ptr<platform::Button> share;
    for (const auto& button : row->rightButtons())
        if (button->tag() == QVActionableTableViewCellItem::kShareTag) share = button;
    ASSERT_TRUE(share) << "a news row offers no share";
    const auto centre = platform::TouchSynthesizer::screenPointOfViewCenter(row);
    touches.pan(centre, {centre.x - 250, centre.y});
    waitFor([&] { return !loading(); });
    ASSERT_TRUE(tap(share)) << "the share button took no tap";
    ASSERT_TRUE(waitForTop<platform::ActivityViewController>()) << "no share sheet";
    picture("share-sheet");
}

// A group chat with another member's unread message, answered from the member's other device:
// the member has read it, so its row counts nothing.
TEST_F(Gallery, AChatTheMemberWroteInReadsNoUnreadCount) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews()[2]));
    const auto row = [&](const std::string& name) {
        return find<QVChatTableViewCell>(
            [&](const QVChatTableViewCell& cell) { return cell.titleLabel()->text() == name; });
    };
    std::shared_ptr<QVChatTableViewCell> club;
    ASSERT_TRUE(waitFor([&] { return (club = row("Infrastructure club")) != nullptr; }));
    ASSERT_GT(club->countView()->count(), 0) << "the sample chat starts with nothing unread";

    auto& context = sampleServer->context();
    const auto email = qvtest::firstSignInSheetMember(folder / "server").first;
    const auto member = context.members.findByEmail(email);
    ASSERT_TRUE(member);
    std::optional<server::ChatStore::Chat> chat;
    for (const auto& chatID : context.chats.chatIDsOf(member->profileID))
        if (auto found = context.chats.find(chatID); found && found->title == "Infrastructure club")
            chat = found;
    ASSERT_TRUE(chat);
    server::ChatService(context).send(member->profileID, chat->chatID, "gallery-own-message",
                                      "Count me in.", std::nullopt);
    ASSERT_TRUE(waitFor([&] {
        club = row("Infrastructure club");
        return club && club->subtitleLabel()->text() == "You: Count me in.";
    }));
    settle();
    // The row again: a later reload may have given the cell found above to another chat.
    club = row("Infrastructure club");
    ASSERT_TRUE(club);
    EXPECT_EQ(club->subtitleLabel()->text(), "You: Count me in.");
    EXPECT_EQ(club->countView()->count(), 0);
    picture("chats-written-elsewhere");
}

// Each kind of item the feed carries, on its page, then back on the feed at its top.
TEST_F(Gallery, ContentPagesOfEveryKindInTheFeed) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    for (const char* kind : {"news", "event", "job", "announcement", "catalogue"}) {
        ASSERT_TRUE(tapFeedRowOf(std::string(kind) + "_")) << "no " << kind << " in the feed";
        waitFor(
            [&] { return !std::dynamic_pointer_cast<QVFeedMainViewController>(topController()); });
        settle();
        picture(std::string("page-") + kind);
        // Scrolled up, the bar shows its backing and the page's title.
        touches.pan({187, 500}, {187, 250});
        waitFor([&] { return !loading(); });
        picture(std::string("page-") + kind + "-scrolled");
        ASSERT_TRUE(tapBack()) << "no way back from the " << kind << " page";
        ASSERT_TRUE(waitFor([&] {
            return std::dynamic_pointer_cast<QVFeedMainViewController>(topController()) != nullptr;
        }));
    }
}

} // namespace
} // namespace gallerytest
