#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatTitleView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "Platform/Net/ReachabilityStatus.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/Modules/Chat/ChatScreenFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using chattest::chatScreenEntry;

class ChatScreenTest : public chattest::ChatScreenFixture {};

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

TEST_F(ChatScreenTest, AFailedMessageShowsItsMarkAndATapSendsItAgain) {
    openChat();
    server.route("POST", "/api/v1/messenger/publish/", 500, "{}");
    type("fails first");
    ASSERT_TRUE(tap(screen->chatInputView->sendButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto bubble = lastBubble();
        return bubble && bubble->status() == QVChatMessageCellStatusError;
    }));
    EXPECT_EQ(publishedCount("fails first"), 1u);
    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    // The keyboard goes down first, so the row is in view above the bar.
    screen->endEditing();
    drain();
    auto failed = lastBubble();
    ASSERT_TRUE(failed);
    const platform::Rect shown = failed->convertRectToView(failed->bounds(), nullptr);
    ASSERT_LT(shown.maxY(),
              screen->chatInputView->convertRectToView(screen->chatInputView->bounds(), nullptr)
                      .origin.y +
                  1)
        << shown.maxY();
    ASSERT_TRUE(tap(failed->messageStatusContainer()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return publishedCount("fails first") == 2; }));
    EXPECT_EQ(rowTexts().back(), "fails first");
}

TEST_F(ChatScreenTest, TheUnsentTextWaitsInTheBarWhenTheChatOpensAgain) {
    openChat();
    type("for later");
    tabBar->dismissViewControllerAnimated(false);
    drain();
    screen.reset();
    presentChat();
    ASSERT_TRUE(qvtest::runMainLoopUntil(
        [&] { return screen->chatInputView->textView()->text() == "for later"; }));
    EXPECT_TRUE(screen->chatInputView->sendButton()->isEnabled());
}

// The keyboard takes its room from the top of the list: the newest row stays just above the bar
// when the keyboard goes down, when it comes up, and while a message goes out.
TEST_F(ChatScreenTest, TheNewestRowStaysAboveTheBarWhileTheKeyboardIsUp) {
    openChat(30);
    ASSERT_FALSE(HasFatalFailure());
    const auto justAbove = [](const std::pair<double, double>& rowAndBar) {
        return rowAndBar.first <= rowAndBar.second + 0.5 && rowAndBar.first > rowAndBar.second - 60;
    };
    screen->endEditing();
    drain();
    ASSERT_FALSE(platform::KeyboardDriver::shared().isVisible());
    const auto lowered = newestRowBottomAndBarTop();
    EXPECT_TRUE(justAbove(lowered)) << lowered.first << " against the bar at " << lowered.second;
    type("below the fold");
    ASSERT_FALSE(HasFatalFailure());
    drain();
    ASSERT_TRUE(platform::KeyboardDriver::shared().isVisible());
    const auto raised = newestRowBottomAndBarTop();
    EXPECT_LT(raised.second, lowered.second) << "the bar did not rise with the keyboard";
    EXPECT_TRUE(justAbove(raised)) << raised.first << " against the bar at " << raised.second;
    ASSERT_TRUE(tap(screen->chatInputView->sendButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        drain();
        const auto texts = rowTexts();
        return !texts.empty() && texts.back() == "below the fold" &&
               screen->tableView->contentOffset().y >=
                   screen->tableView->maximumContentOffset().y - 0.5;
    }));
    const auto sent = newestRowBottomAndBarTop();
    EXPECT_TRUE(justAbove(sent)) << sent.first << " against the bar at " << sent.second;
}

// Each drag past the top brings the older page above, up to the first message; the empty page
// past it turns the top off, and a drag then asks for nothing.
TEST_F(ChatScreenTest, DraggingPastTheTopClimbsPageByPageToTheFirstMessage) {
    const auto page = [](int newest, int oldest, const std::string& next) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n) {
            auto entry = chatScreenEntry("hello " + std::to_string(n), "202", n % 60);
            entry["sendOn"] = "2026-01-01T" + std::to_string(10 + n / 60) + ":" +
                              (n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + ":00Z";
            messages.push_back(entry);
        }
        return ok({{"messages", messages}, {"last_timestamp", next}});
    };
    servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                 {{"", page(120, 71, "70")},
                  {"70", page(70, 21, "20")},
                  {"20", page(20, 1, "0")},
                  {"0", page(0, 1, "0")}});
    showTabBar();
    presentChat(120);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    auto& table = *screen->tableView;
    // The newest page may be asked twice: again when the network's first report comes before it.
    const auto historyRequests = [&](const std::optional<std::string>& timestamp) {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/messenger/history/c1/" &&
                     (!timestamp || request.param("timestamp") == *timestamp);
        return count;
    };
    const auto rows = [&] {
        int64_t count = 0;
        for (int64_t section = 0; section < table.numberOfSections(); ++section)
            count += table.numberOfRowsInSection(section);
        return count;
    };
    platform::TouchSynthesizer finger;
    const auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
    const auto dragPastTheTop = [&] {
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        return finger.pan({187, 250}, {187, 400});
    };
    // A page may also come while the list bounces back from a drag.
    for (int drag = 0; drag < 4 && rows() < 120; ++drag) {
        const int64_t shown = rows();
        ASSERT_TRUE(dragPastTheTop());
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rows() > shown && still(); }))
            << "drag " << drag << " brought no older page";
    }
    ASSERT_GE(rows(), 120);
    table.setContentOffset({0, -table.contentInset().top});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.front() == "hello 1";
    })) << "the top shows "
        << testing::PrintToString(rowTexts());

    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return historyRequests("0") == 1 && still(); }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    const size_t asked = historyRequests(std::nullopt);
    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil(still));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(historyRequests(std::nullopt), asked) << "the top asked again past the first message";
    const auto texts = rowTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "hello 1");
}

// An older page answered without "last_timestamp" is the start of the history: the next drag past
// the top keeps every row in place and never asks for the newest page again.
TEST_F(ChatScreenTest, APageWithoutACursorIsTheStartOfTheHistory) {
    const auto page = [](int newest, int oldest) {
        nlohmann::json messages = nlohmann::json::array();
        for (int n = newest; n >= oldest; --n)
            messages.push_back(chatScreenEntry("hello " + std::to_string(n), "202", n));
        return messages;
    };
    servePagesAt("/api/v1/messenger/history/c1/", "timestamp",
                 {{"", ok({{"messages", page(53, 4)}, {"last_timestamp", "older"}})},
                  {"older", ok({{"messages", page(3, 1)}})}});
    showTabBar();
    // The network's first report comes before the chat opens, so it reloads nothing later.
    QVReachability::reachable();
    ASSERT_TRUE(qvtest::runMainLoopUntil([] {
        return platform::ReachabilityMonitor::shared()->networkReachabilityStatus() !=
               platform::ReachabilityStatus::Unknown;
    }));
    drain();
    presentChat(53);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();
    auto& table = *screen->tableView;
    const auto rows = [&] {
        int64_t count = 0;
        for (int64_t section = 0; section < table.numberOfSections(); ++section)
            count += table.numberOfRowsInSection(section);
        return count;
    };
    const auto historyRequests = [&] {
        size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/api/v1/messenger/history/c1/";
        return count;
    };
    platform::TouchSynthesizer finger;
    const auto still = [&] { return !table.isDragging() && !table.isDecelerating(); };
    const auto dragPastTheTop = [&] {
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        return finger.pan({187, 250}, {187, 400});
    };
    const int64_t newest = rows();
    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return rows() == newest + 3 && still(); }));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    const size_t asked = historyRequests();

    ASSERT_TRUE(dragPastTheTop());
    ASSERT_TRUE(qvtest::runMainLoopUntil(still));
    ASSERT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_EQ(historyRequests(), asked) << "the newest page was asked for again";
    EXPECT_EQ(rows(), newest + 3) << "the older rows went away";
    table.setContentOffset({0, -table.contentInset().top});
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        const auto texts = rowTexts();
        return !texts.empty() && texts.front() == "hello 1";
    })) << "the top shows "
        << testing::PrintToString(rowTexts());
}
