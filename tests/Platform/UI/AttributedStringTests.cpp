/*
 * Checks text whose attributes are kept as runs over ranges of a start and a length, both in
 * UTF-16 units. Adding attributes merges into a range, setting them replaces what was there, and
 * appending shifts the ranges of the added text.
 */
#include "Platform/UI/AttributedString.h"

#include <gtest/gtest.h>

using platform::AttributedString;
using platform::Color;
using platform::TextAttributes;
using platform::TextRange;

namespace {

TextAttributes link(const char* url) {
    TextAttributes attributes;
    attributes.link = platform::URL::parse(url);
    return attributes;
}

} // namespace

TEST(AttributedString, CountsInUtf16Units) {
    EXPECT_EQ(AttributedString("abc").length(), 3u);
    EXPECT_EQ(AttributedString("é").length(), 1u);
    // A character outside the basic plane takes a surrogate pair, hence two units.
    EXPECT_EQ(AttributedString("😀").length(), 2u);
    EXPECT_EQ(AttributedString("").runs().size(), 0u);
}

TEST(AttributedString, AddsMergesAndClipsAttributeRuns) {
    TextAttributes red;
    red.foregroundColor = Color::fromRGB(255, 0, 0);
    AttributedString text("Hello 😀 world", red);
    ASSERT_EQ(text.length(), 14u);

    // The emoji occupies units 6 and 7, so the single red run splits into {0, 6}, {6, 2} and {8,
    // 6}.
    text.addAttributes(link("https://example.com"), {6, 2});
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].range, (TextRange{6, 2}));
    // Adding keeps the fields it does not set.
    EXPECT_EQ(text.attributesAtIndex(7).foregroundColor, red.foregroundColor);
    EXPECT_EQ(text.attributesAtIndex(7).link->absoluteString(), "https://example.com");

    // setAttributes replaces; ranges past the end are clipped.
    text.setAttributes({}, {9, 100});
    EXPECT_FALSE(text.attributesAtIndex(13).foregroundColor);
    // Of the 100 units asked for, 14 - 9 = 5 exist.
    EXPECT_EQ(text.runs().back().range, (TextRange{9, 5}));
    text.addAttributes(red, {100, 5});
    EXPECT_EQ(text.runs().back().range, (TextRange{9, 5}));
}

TEST(AttributedString, ReportsLinksAndAppends) {
    AttributedString text("Read ");
    AttributedString terms("Terms", link("https://t.example"));
    AttributedString tail(" and ");
    AttributedString privacy("Privacy", link("https://p.example"));
    text.append(terms);
    text.append(tail);
    text.append(privacy);
    EXPECT_EQ(text.string(), "Read Terms and Privacy");
    const auto links = text.links();
    ASSERT_EQ(links.size(), 2u);
    // "Read " takes units 0 to 4. The second link starts at 5 + 5 + 5 = 15.
    EXPECT_EQ(links[0].first, (TextRange{5, 5}));
    EXPECT_EQ(links[0].second.absoluteString(), "https://t.example");
    EXPECT_EQ(links[1].first, (TextRange{15, 7}));
}
