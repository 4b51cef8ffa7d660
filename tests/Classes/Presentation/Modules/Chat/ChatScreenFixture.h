/*
 * Drives the chat screen from the outside, as a user would reach it: canned history is served over
 * loopback, the tab bar is shown, and the chat is opened through the tab bar's router. Opening
 * stores the found controller in screen, and the helpers that read rows, type or drag all work
 * through it, so they may be called only after a chat has been presented. Work finishes
 * asynchronously, so opening waits on the main loop until the newest message is visible. Some
 * helpers see just the visible cells, while another reads the whole list from the table manager's
 * items.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Chat/Events/QVChatEvent.h"
#include "Classes/BusinessLogic/Models/Chat/Messages/QVChatMessage.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/Core/Requests/Reachability/QVReachability.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatEventTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/CellItems/Base/QVChatSeparatorTableViewCellItem.h"
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Classes/Presentation/Modules/Chat/View/ContentViews/QVChatMessageContentView.h"
#include "Classes/Presentation/Modules/Chat/View/DataDisplayManager/QVChatDataDisplayManager.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouterInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Net/ReachabilityMonitor.h"
#include "Platform/Net/ReachabilityStatus.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/Modules/Lists/ListsTabFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chattest {

// The id is built from the text, so texts must differ within a conversation for the messages to be
// distinct. The minute is padded to two digits, 5 giving 10:05:00, and has to stay within 0 to 59
// to form a valid time.
inline nlohmann::json chatScreenEntry(const std::string& text, const std::string& sender,
                                      int minute) {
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
class ChatScreenFixture : public liststest::ListsTabFixture {
protected:
    ~ChatScreenFixture() override { QVReachability::stopMonitoring(); }

    void openChat(int messages = 3) {
        // The routes are in place before any screen exists, so the first request already finds its
        // answer.
        serveChat(messages);
        showTabBar();
        presentChat(messages);
    }
    void serveChat(int messages = 3) {
        nlohmann::json newestFirst = nlohmann::json::array();
        // History is served newest first: with 3 messages the order is minutes 3, 2, 1. The screen
        // shows them the other way round, so "hello 3" ends up as the bottom row, the one
        // presentChat waits for.
        for (int minute = messages; minute >= 1; --minute)
            newestFirst.push_back(
                chatScreenEntry("hello " + std::to_string(minute), "202", minute));
        server.route("GET", "/api/v1/messenger/history/c1/", 200, ok({{"messages", newestFirst}}));
        server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    }
    // Until the newest of `messages` shows.
    void presentChat(int messages = 3) {
        auto chat = std::make_shared<QVChat>();
        // Must match the chat id in the history route of serveChat, or the screen would ask for a
        // path that has no canned answer.
        chat->uniqueID = "c1";
        chat->displayName = "Caspian Aldermere";
        presentChat(chat, "hello " + std::to_string(messages));
    }
    // As the new-message banner opens the chat, until the row `newest` shows.
    void presentChat(const std::shared_ptr<QVChat>& chat, const std::string& newest) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        auto presenter = std::dynamic_pointer_cast<QVTabBarPresenter>(tabBar->output);
        ASSERT_TRUE(presenter);
        presenter->router->showChatAnimatedCompletion(chat, false, {});
        drain();
        ASSERT_TRUE(findPresentedChat());
        // Looks at visible cells only, so the wait ends when the newest message has loaded and the
        // list also stands at its bottom.
        ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
            const auto texts = rowTexts();
            return !texts.empty() && texts.back() == newest;
        }));
    }
    // Once the conversation is on top of what the tab bar presents.
    bool findPresentedChat() {
        return qvtest::runMainLoopUntil([&] {
            auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(
                tabBar->presentedViewController());
            // Assigned on each poll, so screen is null again whenever the top controller is not a
            // chat, and stays null if the wait runs out.
            screen = navigation ? std::dynamic_pointer_cast<QVChatViewController>(
                                      navigation->topViewController())
                                : nullptr;
            return screen != nullptr;
        });
    }
    // The network's first report reloads an open chat's newest page: it comes before the chat
    // opens, so no reload crosses what a test does later.
    void waitForTheNetworksFirstReport() {
        // The result is not used; what counts is the wait that follows, until the status is no
        // longer Unknown. The drain then lets the work set off by that report finish.
        QVReachability::reachable();
        ASSERT_TRUE(qvtest::runMainLoopUntil([] {
            return platform::ReachabilityMonitor::shared()->networkReachabilityStatus() !=
                   platform::ReachabilityStatus::Unknown;
        }));
        drain();
    }
    // The lowest edge of the newest row and the top of the input bar, in the window.
    std::pair<double, double> newestRowBottomAndBarTop() {
        drain();
        auto newest = lastBubble();
        // With no bubble the pair puts the row's bottom, 0, below the bar's top, -1, so a check
        // that the row lies above the bar fails instead of passing by accident.
        if (!newest) return {0, -1};
        const auto bar = screen->chatInputView;
        return {newest->convertRectToView(newest->bounds(), nullptr).maxY(),
                bar->convertRectToView(bar->bounds(), nullptr).origin.y};
    }
    // Covers just the cells now on screen. Separators and events are not message cells and are
    // skipped, and so are cards, whose content is not a text view.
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

    // The whole list top to bottom, scrolled or not: "day <date>" for a day separator, an event's
    // title, and the text of each message.
    std::vector<std::string> listedRows() {
        // Reads the manager's items instead of cells, so rows scrolled out of view count too. A
        // separator gives only its day of the month, such as "day 1". A message with both card and
        // text has two rows and so appears twice with the same text.
        std::vector<std::string> listed;
        auto manager = screen->dataDisplayManager->tableViewManager();
        if (!manager) return listed;
        for (const auto& section : manager->sectionItems()) {
            for (const auto& row : section->cellItems()) {
                if (auto day = std::dynamic_pointer_cast<QVChatSeparatorTableViewCellItem>(row))
                    listed.push_back(
                        "day " +
                        (day->date ? std::to_string(
                                         platform::Calendar::current().components(*day->date).day)
                                   : std::string("?")));
                else if (auto event = std::dynamic_pointer_cast<QVChatEventTableViewCellItem>(row))
                    listed.push_back(event->object ? event->object->title.value_or("") : "");
                else if (auto message = std::dynamic_pointer_cast<QVChatBaseTableViewCellItem>(row))
                    listed.push_back(message->object ? message->object->text.value_or("") : "");
            }
        }
        return listed;
    }
    // Drags the list down from near its top, as a finger does to see older messages.
    bool dragPastTheTop() {
        auto& table = *screen->tableView;
        // Starts 20 below the very top, so the 150 the finger travels, from 250 to 400, is enough
        // to pull the list beyond its edge.
        table.setContentOffset({0, -table.contentInset().top + 20});
        table.layoutIfNeeded();
        platform::TouchSynthesizer finger;
        return finger.pan({187, 250}, {187, 400});
    }

    void type(const std::string& text) {
        auto bar = screen->chatInputView;
        if (!bar->textView()->isFirstResponder()) {
            ASSERT_TRUE(tap(bar->textView()));
        }
        // Inserts one byte at a time, like single key presses, so the text has to be plain ASCII;
        // a multi-byte character would be split.
        for (char c : text)
            bar->textView()->insertText(std::string(1, c));
    }
    std::shared_ptr<QVChatBaseTableViewCell> lastBubble() {
        screen->tableView->layoutIfNeeded();
        std::shared_ptr<QVChatBaseTableViewCell> last;
        // Holds the top edge of the lowest bubble found so far. Starting at -1 lets a bubble at 0
        // count, and the result is null when no message is visible.
        double bottom = -1;
        for (const auto& cell : screen->tableView->visibleCells()) {
            auto bubble = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell);
            if (bubble && bubble->frame().origin.y > bottom) {
                bottom = bubble->frame().origin.y;
                last = bubble;
            }
        }
        return last;
    }
    size_t publishedCount(const std::string& text) const {
        size_t count = 0;
        for (const auto& request : server.requests())
            count +=
                request.path == "/api/v1/messenger/publish/" && request.param("message") == text;
        return count;
    }

    // Null until findPresentedChat succeeds. The helpers above use it without a check.
    std::shared_ptr<QVChatViewController> screen;
};

} // namespace chattest
