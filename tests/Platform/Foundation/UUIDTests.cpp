/*
 * Draws a thousand random UUIDs and holds each to the upper-case version 4 form, with 8, 9, A or B
 * as variant digit, and to being distinct.
 */
#include "Platform/Foundation/RegularExpression.h"
#include "Platform/Foundation/UUID.h"

#include <gtest/gtest.h>

#include <set>

TEST(UUID, RandomIdentifiersAreUpperCaseVersion4AndDistinct) {
    auto shape = platform::RegularExpression::create(
        "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    ASSERT_TRUE(shape);
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        auto text = platform::UUID::random().UUIDString();
        EXPECT_TRUE(shape->matches(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 1000u);
}
