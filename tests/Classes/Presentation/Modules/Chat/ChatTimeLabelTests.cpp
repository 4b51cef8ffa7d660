/*
 * Feeds a conversation 48 messages from a stubbed history route, drags it to the oldest and checks
 * that no visible row's time label is cut. The same check runs on the opening screen and again
 * after each drag, so rows are measured both when first shown and when reused. The times seen are
 * gathered in a set, which tells at the end how far the drags went.
 */
#include "Classes/Presentation/Modules/Chat/View/Cells/QVChatBaseTableViewCell.h"
#include "Classes/Presentation/Modules/Chat/View/QVChatViewController.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/Modules/Chat/ChatScreenFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

class ChatTimeLabelTest : public chattest::ChatScreenFixture {};

// A day of messages half an hour apart: in any time zone their times read both "9:30 AM" and
// "10:30 AM", so rows reused while scrolling get times wider than the ones they showed.
TEST_F(ChatTimeLabelTest, AReusedRowShowsItsWholeTime) {
    constexpr int kMessages = 48;
    nlohmann::json newestFirst = nlohmann::json::array();
    for (int n = kMessages - 1; n >= 0; --n) {
        auto entry = chattest::chatScreenEntry("hello " + std::to_string(n), "202", 0);
        char sent[32];
        // Even n gives the full hour and odd n the half: n = 47 becomes 23:30, n = 1 becomes
        // 00:30, n = 0 becomes 00:00.
        std::snprintf(sent, sizeof sent, "2026-01-01T%02d:%02d:00Z", n / 2, n % 2 * 30);
        entry["sendOn"] = sent;
        newestFirst.push_back(entry);
    }
    server.route("GET", "/api/v1/messenger/history/c1/", 200, ok({{"messages", newestFirst}}));
    server.route("POST", "/api/v1/messenger/publish/", 200, ok(nlohmann::json::object()));
    showTabBar();
    presentChat(kMessages - 1);
    ASSERT_FALSE(HasFatalFailure());
    screen->endEditing();
    drain();

    auto& table = *screen->tableView;
    platform::TouchSynthesizer finger;
    std::set<std::string> seen;
    const auto checkVisibleTimes = [&] {
        table.layoutIfNeeded();
        for (const auto& cell : table.visibleCells()) {
            auto row = std::dynamic_pointer_cast<QVChatBaseTableViewCell>(cell);
            if (!row || row->date().empty()) continue;
            const auto& label = *row->dateLabel();
            seen.insert(label.text());
            EXPECT_FALSE(label.textLayout().truncated) << "\"" << label.text() << "\" is cut";
            EXPECT_GE(label.bounds().width() + 0.01, label.sizeThatFits({0, 0}).width)
                << "\"" << label.text() << "\"";
        }
    };
    checkVisibleTimes();
    // At the top the offset equals minus the top inset, so an inset of 88 puts it at -88; the
    // extra 1 absorbs rounding.
    const auto atTop = [&] { return table.contentOffset().y <= -table.contentInset().top + 1; };
    // Stops at the first failure, and after 40 drags at the latest, so a table that never reaches
    // its top cannot loop forever.
    for (int drag = 0; drag < 40 && !atTop() && !HasFailure(); ++drag) {
        ASSERT_TRUE(finger.pan({187, 200}, {187, 400}));
        ASSERT_TRUE(qvtest::runMainLoopUntil(
            [&] { return !table.isDragging() && !table.isDecelerating(); }));
        drain();
        checkVisibleTimes();
    }
    EXPECT_TRUE(atTop());
    EXPECT_GE(seen.size(), size_t{20}) << "the drags did not reach the older rows";
}

} // namespace
