#include "Classes/BusinessLogic/Services/ChatMessagesStorage/QVChatHistoryMerge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace qvtest {
namespace {

using Entry = QVChatHistoryMerge::Entry;

// "B3" is entry B at minute 3.
std::vector<Entry> entries(const std::vector<std::string>& names) {
    std::vector<Entry> made;
    for (const auto& name : names) {
        Entry entry;
        entry.identity = name.substr(0, 1);
        entry.date = QVDate(std::chrono::minutes(std::stoi(name.substr(1))));
        made.push_back(entry);
    }
    return made;
}

std::string merged(const std::vector<std::string>& cached, const std::vector<std::string>& page,
                   bool* changed = nullptr) {
    const auto c = entries(cached);
    const auto f = entries(page);
    const auto result = QVChatHistoryMerge::mergePageIntoCached(c, f);
    if (changed) *changed = result.changed;
    std::string text;
    for (const auto& position : result.order)
        text += *(position.fromPage ? f : c)[position.index].identity;
    return text;
}

TEST(QVChatHistoryMerge, PlacesThePageInTheCachedConversation) {
    const struct {
        const char* title;
        std::vector<std::string> cached;
        std::vector<std::string> page;
        const char* expected;
        bool changed;
    } cases[] = {
        {"the same entries", {"A1", "B2", "C3"}, {"A1", "B2", "C3"}, "ABC", false},
        {"one between two", {"A1", "B2", "C4"}, {"B2", "X3", "C4", "D5"}, "ABXCD", true},
        {"nothing shared, cached older", {"A1"}, {"P2", "Q3"}, "APQ", true},
        {"nothing shared, cached newer", {"A5"}, {"P2", "Q3"}, "PQA", true},
        {"newer entries follow", {"A1", "B2"}, {"B2", "C3", "D4"}, "ABCD", true},
        {"an entry held further back is not repeated",
         {"A1", "B2", "C3"},
         {"B2", "A1", "D4"},
         "ABCD",
         true},
        {"an empty page", {"A1"}, {}, "A", false},
        {"an empty cache", {}, {"A1", "B2"}, "AB", true},
    };
    for (const auto& c : cases) {
        bool changed = false;
        EXPECT_EQ(merged(c.cached, c.page, &changed), c.expected) << c.title;
        EXPECT_EQ(changed, c.changed) << c.title;
    }
}

TEST(QVChatHistoryMerge, ReportsTheEntriesBothHold) {
    const auto result =
        QVChatHistoryMerge::mergePageIntoCached(entries({"A1", "B2", "C3"}), entries({"B2", "C3"}));
    EXPECT_EQ(result.matched, (std::vector<std::pair<size_t, size_t>>{{1, 0}, {2, 1}}));
}

} // namespace
} // namespace qvtest
