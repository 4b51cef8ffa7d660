/*
 * Checks when a paging record read from JSON counts as the last page, and what a state object
 * answers before and after it is given a paging of its own.
 */
#include "Classes/BusinessLogic/Models/Paging/QVPaging.h"
#include "Classes/BusinessLogic/Models/State/QVBaseState.h"
#include "Platform/Foundation/JSON.h"

#include <gtest/gtest.h>

using nlohmann::json;

// The page size decides, never `limit`.
TEST(QVPaging, ThePageIsTheLastWhenItHoldsFewerThanFifty) {
    struct Case {
        const char* answer;
        int64_t limit;
        int64_t from;
        bool isLastPage;
    };
    // Rows with counts 30 and 60 set `limit` on the other side of the count: 30 is last since 30 <
    // 50 although it exceeds 20, and 60 is not last although it is below 80. A missing count does
    // not make a page last, and the string "49" is read as a number.
    for (const auto& c : std::vector<Case>{{R"({"from": 100, "count": 12})", 50, 100, true},
                                           {R"({"from": 100, "count": 50})", 50, 100, false},
                                           {R"({"from": 0})", 50, 0, false},
                                           {R"({"count": "49"})", 50, 0, true},
                                           {R"({"count": 30})", 20, 0, true},
                                           {R"({"count": 60})", 80, 0, false},
                                           {R"([])", 50, 0, false}}) {
        auto paging = BaseObject::objectWithProperties<QVPaging>(json::parse(c.answer));
        paging->limit = c.limit;
        EXPECT_EQ(paging->from, c.from) << c.answer;
        EXPECT_EQ(paging->isLastPage(), c.isLastPage) << c.answer;
    }
    EXPECT_FALSE(QVPaging().dictionaryRepresentation().contains("limit"));
}

TEST(QVBaseState, AnswersAFreshPagingUntilOneIsSet) {
    QVBaseState state;
    EXPECT_EQ(state.pageCount(), 50);
    EXPECT_FALSE(state.isLastPage());
    EXPECT_EQ(state.paging()->from, 0);

    // While none is set, each paging() call answers a new object, so both writes land on
    // temporaries and are lost.
    state.paging()->from = 100;
    state.paging()->count = 3;
    EXPECT_EQ(state.paging()->from, 0);
    EXPECT_FALSE(state.isLastPage());

    auto paging = std::make_shared<QVPaging>();
    paging->count = 3;
    state.setPaging(paging);
    EXPECT_EQ(state.paging(), paging);
    EXPECT_TRUE(state.isLastPage());
}
