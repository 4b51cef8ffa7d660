#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/Modules/TabBar/View/QVChatNotificationView.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"
#include "Platform/SDK/VideoPlayerViewController.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Platform/UI/WebView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "Server/PubSub/PubSubServer.h"
#include "tests/Gallery/GalleryFixture.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gallerytest {
namespace {

// The states a member meets off the main road: a server gone, long names, a message while
// elsewhere, a search that finds nothing, the player, the composer and the pickers.
class OffTheHappyPath : public GalleryFixture {
protected:
    bool tapTab(size_t index) {
        auto bar = find<platform::TabBar>();
        return bar && index < bar->itemViews().size() && tap(bar->itemViews()[index]);
    }
    std::string profileIDOf(const std::string& email) {
        const auto member = sampleServer->context().members.findByEmail(email);
        return member ? member->profileID : std::string();
    }
    std::string firstMemberID() {
        return profileIDOf(qvtest::firstSignInSheetMember(folder / "server").first);
    }
    std::optional<server::ChatStore::Chat> chatTitled(const std::string& title) {
        auto& chats = sampleServer->context().chats;
        for (const auto& chatID : chats.chatIDsOf(firstMemberID()))
            if (auto chat = chats.find(chatID); chat && chat->title == title) return chat;
        return std::nullopt;
    }

    static constexpr const char* kBertil = "bertil.sandquell@members.example";
};

// The server stops answering: the screens that ask it say so in the connection-error bar.
TEST_F(OffTheHappyPath, TheServerStoppedWithTheErrorBars) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    // The feed has come before the server goes.
    ASSERT_TRUE(waitFor([&] {
        auto list = find<platform::TableView>();
        return list && !list->visibleCells().empty() && !loading();
    }));
    sampleServer->stop();
    ASSERT_TRUE(tapTab(3));
    ASSERT_TRUE(waitFor([&] { return label("Connection error") != nullptr; }))
        << "no error bar: " << platform::ScreenDump::dump();
    picture("server-stopped-notifications");
    ASSERT_TRUE(tapTab(0));
    touches.pan({187, 200}, {187, 520});
    ASSERT_TRUE(waitFor([&] { return label("Connection error") != nullptr; }))
        << "no error bar: " << platform::ScreenDump::dump();
    picture("server-stopped-feed");
}

// A member and a group whose names fill more than their rows and bars.
TEST_F(OffTheHappyPath, LongNames) {
    auto& context = sampleServer->context();
    auto bertil = context.members.findByEmail(kBertil);
    ASSERT_TRUE(bertil);
    bertil->firstName = "Maximiliana-Theodora";
    bertil->lastName = "Vandenberghe-Oyelaran Castellanos";
    context.members.update(*bertil);
    const std::string member = bertil->firstName + " " + bertil->lastName;
    const std::string group =
        "Deal team for the Nordic infrastructure co-investment and its follow-on";
    // Named before the member signs in, whose client may load her chats as she does.
    const auto dealTeam = chatTitled("Deal team");
    ASSERT_TRUE(dealTeam);
    context.chats.setTitle(dealTeam->chatID, group);
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapTab(2));
    ASSERT_TRUE(waitFor([&] { return label(group) != nullptr; })) << platform::ScreenDump::dump();
    picture("long-names-chats");
    ASSERT_TRUE(tapText(group));
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; }));
    picture("long-names-group-conversation");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }));
    ASSERT_TRUE(tapText(member)) << platform::ScreenDump::dump();
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; }));
    picture("long-names-one-to-one");
}

TEST_F(OffTheHappyPath, AOneToOneChat) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapTab(2));
    ASSERT_TRUE(tapText("Bertil Sandquell")) << platform::ScreenDump::dump();
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; }));
    picture("chat-one-to-one");
}

// A message from another member while the member reads the feed comes as a banner.
TEST_F(OffTheHappyPath, TheInAppBanner) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto& context = sampleServer->context();
    const auto bertil = profileIDOf(kBertil);
    const auto chat = server::ChatService(context).oneToOne(firstMemberID(), bertil);
    // A message reaches the client live once it listens on the chat's channel.
    ASSERT_TRUE(waitFor([&] {
        return !sampleServer->pubSub().occupants("chat-" + chat.chatID).empty();
    })) << "the client never listened on the chat";
    server::ChatService(context).send(bertil, chat.chatID, "gallery-banner",
                                      "Are you free for a call at four?", std::nullopt);
    ASSERT_TRUE(waitFor([&] { return find<QVChatNotificationView>() != nullptr; }))
        << "no banner: " << platform::ScreenDump::dump();
    picture("in-app-banner");
}

// A search that finds nothing says so.
TEST_F(OffTheHappyPath, NoResults) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapRightBarButton()) << "the feed's bar has no search";
    ASSERT_TRUE(waitFor([] { return platform::KeyboardDriver::shared().isVisible(); }));
    type("zqxvbn", true);
    ASSERT_TRUE(waitFor([&] { return label("No results") != nullptr; }))
        << platform::ScreenDump::dump();
    picture("search-no-results");
}

// The article behind a news page.
TEST_F(OffTheHappyPath, AnArticle) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapFeedRowOf("news_")) << "no news in the feed";
    ASSERT_TRUE(waitFor([&] { return label("READ FULL ARTICLE") != nullptr; }))
        << platform::ScreenDump::dump();
    // The article slides in under the page's bar, in place of its summary.
    ASSERT_TRUE(tapText("READ FULL ARTICLE"));
    ASSERT_TRUE(waitFor([&] { return find<platform::WebView>() && !label("READ FULL ARTICLE"); }))
        << platform::ScreenDump::dump();
    picture("article");
}

TEST_F(OffTheHappyPath, TheVideoPlayer) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    // A video plays from its row, with the button on its picture.
    const auto row = feedRow(
        [](const KVBTableViewCellItemProtocol& item) { return isItemOf(item, "news_0008"); });
    ASSERT_TRUE(row) << "no video in the feed";
    const auto play = find<platform::Button>([&](const platform::Button& button) {
        const auto image = button.currentImage();
        if (!image || image->name() != "iconNewsPlay") return false;
        for (auto holder = button.superview(); holder; holder = holder->superview())
            if (holder == row) return true;
        return false;
    });
    ASSERT_TRUE(play) << platform::ScreenDump::dump();
    ASSERT_TRUE(tap(play));
    ASSERT_TRUE(waitForTop<platform::VideoPlayerViewController>()) << "no player";
    picture("video-player");
}

// The pickers of the phone number page and of the preferences, and the feedback composer.
TEST_F(OffTheHappyPath, ThePickersAndTheMailComposer) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(tapTab(4));
    const auto settings = topController();
    ASSERT_TRUE(tapText("Add phone number"));
    ASSERT_TRUE(waitFor([&] { return topController() != settings; }));
    // The country's field, above the number's.
    ASSERT_TRUE(tap(find<QVTextField>([](const QVTextField& field) {
        return !field.text().empty();
    }))) << platform::ScreenDump::dump();
    ASSERT_TRUE(waitFor([&] { return find<QVPickerView>() != nullptr; }))
        << "no picker: " << platform::ScreenDump::dump();
    picture("picker-country");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(waitFor([&] { return topController() == settings; }));

    ASSERT_TRUE(tapText("Preferences"));
    ASSERT_TRUE(waitFor([&] { return topController() != settings; }));
    ASSERT_TRUE(tapText("Every week")) << platform::ScreenDump::dump();
    ASSERT_TRUE(waitFor([&] {
        auto picker = find<QVPickerView>();
        return picker && !picker->isHidden();
    })) << "no picker: "
        << platform::ScreenDump::dump();
    picture("picker-digest");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(waitFor([&] { return topController() == settings; }));

    touches.pan({187, 560}, {187, 160});
    waitFor([&] { return !loading(); });
    ASSERT_TRUE(tapText("Leave Feedback"));
    ASSERT_TRUE(waitForTop<platform::MailComposeViewController>()) << "no composer";
    picture("mail-composer");
}

} // namespace
} // namespace gallerytest
