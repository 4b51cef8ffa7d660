#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

nlohmann::json chatScreenEntry(const std::string& text, const std::string& sender, int minute) {
    char sent[32];
    std::snprintf(sent, sizeof sent, "2026-01-01T10:%02d:00Z", minute);
    return {{"id", "m-" + text},
            {"chat_id", "c1"},
            {"messageText", text},
            {"sendOn", sent},
            {"sender", {{"profileId", sender}, {"name", "Caspian"}}}};
}

// The conversation as the new-message banner opens it, on the application's storyboards and
// assemblies against the loopback server.
class ChatScreenTest : public liststest::ListsTabFixture {
protected:
    void openChat() {
        nlohmann::json newestFirst = nlohmann::json::array();
        for (int minute = 3; minute >= 1; --minute)
            newestFirst.push_back(
                chatScreenEntry("hello " + std::to_string(minute), "202", minute));
        server.route("GET", "/api/v1/messenger/history/c1/", 200, ok({{"messages", newestFirst}}));
        server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
        showTabBar();
        auto chat = std::make_shared<QVChat>();
        chat->uniqueID = "c1";
        chat->displayName = "Caspian Aldermere";
        auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->output);
        ASSERT_TRUE(presenter);
        presenter->router->showChatAnimatedCompletion(chat, false, {});
        drain();
        auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
            tabBar->presentedViewController());
        ASSERT_TRUE(navigation);
        screen = std::dynamic_pointer_cast<QVChatViewController>(navigation->topViewController());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rowTexts().size() == 3; }));
    }
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        screen->tableView->layoutIfNeeded();
        for (const auto& cell : screen->tableView->visibleCells()) {
            auto bubble = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell);
            if (!bubble) continue;
            if (auto text = std::dynamic_pointer_cast<QVChatMessageContentView>(
                    bubble->messageContentView()))
                texts.push_back(text->text());
        }
        return texts;
    }

    std::shared_ptr<QVChatViewController> screen;
};

} // namespace

TEST_F(ChatScreenTest, TheBannersChatShowsItsHistoryAndSendsWhatIsTyped) {
    openChat();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"hello 1", "hello 2", "hello 3"}));
    EXPECT_EQ(screen->titleView->title(), "Caspian Aldermere");

    auto bar = screen->chatInputView;
    ASSERT_TRUE(tap(bar->textView()));
    for (char c : std::string("  "))
        bar->textView()->insertText(std::string(1, c));
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    for (char c : std::string("hi there"))
        bar->textView()->insertText(std::string(1, c));
    ASSERT_TRUE(tap(bar->sendButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        for (const auto& request : server.requests())
            if (request.path == "/api/v1/messenger/publish/" &&
                request.param("message") == "hi there")
                return true;
        return false;
    }));
    drain();
    EXPECT_EQ(bar->textView()->text(), "");
    EXPECT_FALSE(bar->sendButton()->isEnabled());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.back() == "hi there";
    }));
}
