/*
 * Checks that a bookmark filter survives the shared round trip, with its title taken from
 * "displayName" and its identifier from "value", not from the numeric "id".
 */
#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkType.h"
#include "tests/Classes/BusinessLogic/Models/RoundTrip.h"

TEST(QVBookmarkType, RoundTripsAFilter) {
    qvtest::expectRoundTrip({"QVBookmarkType", qvtest::makeObject<QVBookmarkType>,
                             R"({"id": 0, "displayName": "News", "value": "NEWS"})", "",
                             qvtest::fields<QVBookmarkType>([](const QVBookmarkType& filter) {
                                 EXPECT_EQ(filter.title, "News");
                                 EXPECT_EQ(filter.identifier, "NEWS");
                             })});
}
