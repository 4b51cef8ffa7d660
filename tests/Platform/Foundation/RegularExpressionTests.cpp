/*
 * Pins down the pattern dialect and the results the wrapper reports: lookbehind, possessive
 * quantifiers, case folding beyond ASCII, line options, capture ranges, replacement and errors.
 * Most tests compile through a helper that expects success and then query the expression; the last
 * calls create directly because it needs the failure. Text is UTF-8, but groups also report UTF-16
 * ranges, so several cases use characters whose lengths differ between the two.
 */
#include "Platform/Foundation/RegularExpression.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::RegularExpression;
using Options = platform::RegularExpressionOptions;

namespace {

RegularExpression compile(std::string_view pattern, Options options = Options::None) {
    auto expression = RegularExpression::create(pattern, options);
    EXPECT_TRUE(expression) << pattern;
    // A failed compile is recorded, and the empty pattern stands in so that the test can go on
    // without dereferencing an absent value.
    return expression ? *expression : *RegularExpression::create("");
}

std::vector<std::string> texts(const std::vector<RegularExpression::Match>& matches) {
    std::vector<std::string> result;
    for (const auto& match : matches)
        result.push_back(match.text());
    return result;
}

} // namespace

TEST(RegularExpression, LookbehindAndPossessiveFindTheVideoIdentifier) {
    // Groups are numbered by opening parenthesis, including those inside lookbehinds: 1 is the
    // outer alternation, 2 is (v|V), 3 is (\?|\&) and 4 the identifier. In
    // watch?v=dQw4w9WgXcQ&feature the match starts after "?v=" and stops at "&", which is not in
    // the class.
    auto video = compile(R"(((?<=(v|V)/)|(?<=be/)|(?<=(\?|\&)v=)|(?<=embed/))([\w-]++))",
                         Options::CaseInsensitive);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ&feature=share", "dQw4w9WgXcQ"},
        {"https://youtu.be/abc-123_x", "abc-123_x"},
        {"https://www.youtube.com/embed/XyZ?rel=0", "XyZ"},
        {"https://www.youtube.com/V/Upper", "Upper"},
    };
    for (const auto& [url, identifier] : cases) {
        auto match = video.firstMatch(url);
        ASSERT_TRUE(match) << url;
        EXPECT_EQ(match->groups[4].text, identifier) << url;
    }
    EXPECT_FALSE(video.firstMatch("https://example.com/watch"));
}

TEST(RegularExpression, PossessiveQuantifiersDoNotGiveBack) {
    EXPECT_TRUE(compile("a+a").matches("aaaa"));
    // a++ takes all four letters and gives none back, so the final a has nothing to match. The
    // plain a+ above gives one back and succeeds.
    EXPECT_FALSE(compile("a++a").matches("aaaa"));
    EXPECT_FALSE(compile("a++a").firstMatch("aaaa"));
}

TEST(RegularExpression, CaseInsensitiveMatchingCoversNonASCIILetters) {
    EXPECT_FALSE(compile("^[a-z]+$").matches("ABC"));
    EXPECT_TRUE(compile("^[a-z]+$", Options::CaseInsensitive).matches("ABC"));
    EXPECT_TRUE(compile("école", Options::CaseInsensitive).matches("ÉCOLE"));
    EXPECT_FALSE(compile("école").matches("ÉCOLE"));
}

TEST(RegularExpression, MatchesTestsTheWholeText) {
    auto password = compile(R"([A-Za-z0-9!@#$%^&*()_\-]{8,})");
    EXPECT_TRUE(password.matches("abcd1234"));
    EXPECT_FALSE(password.matches("abc"));
    // The first eight characters would satisfy the pattern, but the trailing space is outside the
    // class and the whole text must match.
    EXPECT_FALSE(password.matches("abcd1234 "));
    EXPECT_FALSE(password.matches("pässwörd1"));
    EXPECT_TRUE(compile(".*").matches(""));
}

TEST(RegularExpression, CaptureGroupsReportBytesAndUTF16Ranges) {
    auto expression = compile(R"((\w+)@(\w+)(!)?)");
    std::string text = "😀 Zoë@Café x";
    auto match = expression.firstMatch(text);
    ASSERT_TRUE(match);
    ASSERT_EQ(match->groups.size(), 4u);
    EXPECT_EQ(match->text(), "Zoë@Café");
    EXPECT_EQ(match->groups[1].text, "Zoë");
    // The emoji takes 4 bytes but 2 UTF-16 units. With the space after it, "Zoë" starts at byte 5
    // and unit 3, and is 4 bytes or 3 units long. Skipping it and the "@" puts "Café" at byte
    // 5+4+1=10 and unit 3+3+1=7.
    EXPECT_EQ(match->groups[1].bytes, (RegularExpression::Range{5, 4}));
    EXPECT_EQ(match->groups[1].utf16, (RegularExpression::Range{3, 3}));
    EXPECT_EQ(match->groups[2].text, "Café");
    EXPECT_EQ(match->groups[2].bytes, (RegularExpression::Range{10, 5}));
    EXPECT_EQ(match->groups[2].utf16, (RegularExpression::Range{7, 4}));
    // The optional third group took no part in the match, so its text is absent, not empty. It
    // still has an entry: groups holds the whole match plus three captures.
    EXPECT_FALSE(match->groups[3].text);
    EXPECT_EQ(match->groups[3].utf16.location, RegularExpression::kNotFound);
    EXPECT_EQ(expression.numberOfCaptureGroups(), 3u);
}

TEST(RegularExpression, AllMatchesWalksTheWholeTextIncludingEmptyMatches) {
    EXPECT_EQ(texts(compile(R"(\d+)").allMatches("a1b22c333")),
              (std::vector<std::string>{"1", "22", "333"}));
    // An empty match is found before a, before b and at the end, so the search must step forward
    // after each one to terminate.
    EXPECT_EQ(compile("x*").allMatches("ab").size(), 3u);
    EXPECT_TRUE(compile("z").allMatches("abc").empty());
    // Broken UTF-8 is read as replacement characters, never past the end.
    auto broken = compile(".").allMatches("a\xC3"
                                          "b");
    EXPECT_EQ(texts(broken), (std::vector<std::string>{"a", "\xC3", "b"}));
}

TEST(RegularExpression, LineOptions) {
    std::string text = "first\nsecond";
    // Without the option, ^ matches only at the start of the text and not after the newline.
    EXPECT_FALSE(compile("^second$").firstMatch(text));
    EXPECT_TRUE(compile("^second$", Options::AnchorsMatchLines).firstMatch(text));
    EXPECT_FALSE(compile("first.second").firstMatch(text));
    EXPECT_TRUE(compile("first.second", Options::DotMatchesLineSeparators).firstMatch(text));
    EXPECT_TRUE(
        compile("^SECOND", Options::AnchorsMatchLines | Options::CaseInsensitive).firstMatch(text));
}

TEST(RegularExpression, ReplaceAllUsesGroupReferences) {
    EXPECT_EQ(compile(R"((\w+)@(\w+))").replaceAll("zoë@café, a@b", "$2 at $1"),
              "café at zoë, b at a");
    // The C++ literal is a backslash and a dollar sign, which yields a plain "$" instead of
    // starting a group reference.
    EXPECT_EQ(compile("o").replaceAll("foo", "\\$"), "f$$");
    // The pattern has no group 9, and the expected result is the original text.
    EXPECT_EQ(compile("o").replaceAll("foo", "$9"), "foo");
}

TEST(RegularExpression, InvalidPatternsReportAnError) {
    // These cover an unclosed group and set, reversed bounds, a lookbehind of unbounded length,
    // and a lone backslash.
    for (const char* bad : {"(", "[a-", "a{2,1}", "(?<=a+)b", "\\"}) {
        QVError error;
        EXPECT_FALSE(RegularExpression::create(bad, Options::None, &error)) << bad;
        EXPECT_TRUE(
            error.is(RegularExpression::kErrorDomain, RegularExpression::kInvalidPatternCode))
            << bad;
        EXPECT_NE(error.localizedDescription().find(bad), std::string::npos);
    }
    // The error argument may be omitted, and failure then shows only in the absent result.
    EXPECT_FALSE(RegularExpression::create("("));
}
