/*
 * Runs the text helpers over tables of inputs and expected results, covering trimming, Unicode and
 * ASCII case mapping, UTF-16 slicing, direction marks, UTF-8 checks and formatting. The tests
 * share no state, so each can run alone and in any order. Strings are UTF-8 bytes in std::string,
 * and some rows hold broken sequences on purpose to pin down how such bytes are treated.
 */
#include "Platform/Foundation/StringUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using platform::stringWithFormat;

TEST(StringUtils, TrimsUnicodeWhiteSpaceAndLineBreaksAtBothEnds) {
    // U+00A0, U+3000, U+2028 and U+202F take several bytes each, so trimming must step by whole
    // characters. A lone \xC3 is an unfinished sequence, not white space: it stays and shields the
    // spaces inside it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" \t\n abc \r\n", "abc"},
        {"\u00A0\u3000a b\u2028\u202F", "a b"},
        {"   ", ""},
        {"", ""},
        {"x", "x"},
        {"\xC3 x \xC3", "\xC3 x \xC3"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(platform::trimmingWhitespaceAndNewlines(text), trimmed) << text;
    }
}

TEST(StringUtils, CaseMappingIsFullUnicodeAndLocaleIndependent) {
    // Mapping can change the length: İ becomes i plus a combining dot, just as ß becomes SS below.
    EXPECT_EQ(platform::lowercaseString("ÉCOLE Straße İ"), "école straße i̇");
    EXPECT_EQ(platform::uppercaseString("straße event"), "STRASSE EVENT");
    // A Turkish locale would give a dotted İ here.
    EXPECT_EQ(platform::uppercaseString("i"), "I");
}

// The neighbours of A-Z and a-z, and Latin-1 and UTF-8 capitals, which a single-byte locale's
// tolower would change, stay as they are.
TEST(StringUtils, ASCIICaseMapsOnlyTheTwentySixLetters) {
    struct Case {
        std::string text;
        std::string lower;
        std::string upper;
    };
    // The explicit length 3 carries the bytes after the NUL into the string; without it the
    // literal would end at "A".
    const std::vector<Case> cases = {
        {"", "", ""},
        {"Content-Type", "content-type", "CONTENT-TYPE"},
        {"HTTPS://Host:80", "https://host:80", "HTTPS://HOST:80"},
        {"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
        {"\xC0\xC9\xDE\xE9", "\xC0\xC9\xDE\xE9", "\xC0\xC9\xDE\xE9"},
        {"ÉCOLE é İ", "École é İ", "ÉCOLE é İ"},
        {std::string("A\0b", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const auto& [text, lower, upper] : cases) {
        EXPECT_EQ(platform::lowercasedASCII(text), lower) << text;
        EXPECT_EQ(platform::uppercasedASCII(text), upper) << text;
        EXPECT_TRUE(platform::equalsIgnoringASCIICase(text, upper)) << text;
        EXPECT_TRUE(platform::equalsIgnoringASCIICase(lower, text)) << text;
    }
    // Apart from the two length mismatches, each pair differs only by 0x20 in its last byte, such
    // as "@" 0x40 and "`" 0x60. A comparison that ignored that bit for every byte would call them
    // equal.
    const std::vector<std::pair<std::string, std::string>> different = {
        {"get", "GETS"}, {"", "a"}, {"@", "`"}, {"[", "{"}, {"\xC9", "\xE9"}, {"É", "é"},
    };
    for (const auto& [lhs, rhs] : different) {
        EXPECT_FALSE(platform::equalsIgnoringASCIICase(lhs, rhs)) << lhs << " " << rhs;
    }
}

TEST(StringUtils, CountsAndCutsInUTF16Units) {
    // The units are a at 0, the emoji's surrogate pair at 1 and 2, and é at 3, four in all.
    std::string text = "a😀é";
    EXPECT_EQ(platform::utf16Length(text), 4u);
    EXPECT_EQ(platform::utf16Length(""), 0u);
    EXPECT_EQ(platform::substringWithUTF16Range(text, 1, 2), "😀");
    EXPECT_EQ(platform::substringWithUTF16Range(text, 3, 1), "é");
    // A start equal to the length is still in range when nothing is asked for.
    EXPECT_EQ(platform::substringWithUTF16Range(text, 4, 0), "");
    // Unit 2 is the second half of the pair, so no valid text starts there; the next range ends
    // inside the pair, and the one after runs to 5 of 4.
    EXPECT_FALSE(platform::substringWithUTF16Range(text, 2, 1));
    EXPECT_FALSE(platform::substringWithUTF16Range(text, 0, 2));
    EXPECT_FALSE(platform::substringWithUTF16Range(text, 3, 2));
    // 1 plus the largest size_t wraps to 0, so a bounds check that adds start and length would let
    // this through.
    EXPECT_FALSE(
        platform::substringWithUTF16Range(text, 1, std::numeric_limits<std::size_t>::max()));
}

// The first character with a direction decides: "Zoë" keeps its sentence unmarked although Hebrew
// follows.
TEST(StringUtils, ASentenceThatARightToLeftNameWouldTurnAroundGetsALeftToRightMark) {
    const struct {
        std::string sentence;
        bool marked;
    } cases[] = {
        {"Caspian Aldermere is typing...", false},
        {"يوسف العتيبي is typing...", true},
        {"נועה: See you", true},
        // Digits, spaces and punctuation have no direction of their own.
        {"12 — נועה: See you", true},
        {"Zoë: שלום", false},
        {"… 10:30", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(platform::leftToRightSentence(c.sentence),
                  (c.marked ? "\u200E" : "") + c.sentence);
    }
}

TEST(StringUtils, NilAndEmptyAndUTF8Checks) {
    EXPECT_TRUE(platform::isNilOrEmpty(std::nullopt));
    EXPECT_TRUE(platform::isNilOrEmpty(std::string()));
    EXPECT_FALSE(platform::isNilOrEmpty(std::string(" ")));
    EXPECT_TRUE(platform::isValidUTF8("é😀"));
    EXPECT_FALSE(platform::isValidUTF8("\xC3"));
    // These bytes would encode U+D800, a surrogate, which UTF-8 forbids.
    EXPECT_FALSE(platform::isValidUTF8("\xED\xA0\x80"));
}

TEST(StringUtils, FormatsWithThePlatformConversions) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // The argument's own type wins over the conversion, so "x" prints under %d. A missing argument
    // prints nothing, a spare one is ignored, and an unknown conversion stays as written.
    const std::vector<Case> cases = {
        {"Token abc", stringWithFormat("Token %@", "abc")},
        {"3 PEOPLES", stringWithFormat("%li %@%@", 3, "PEOPLE", "S")},
        {"Failed. Try again in 3", stringWithFormat("%@. Try again in %.0f", "Failed", 2.6)},
        {"10.2.0", stringWithFormat("%li.%li.%li", 10L, 2L, 0L)},
        {"-5 7 18446744073709551615", stringWithFormat("%d %u %lu", -5, 7u, uint64_t(-1))},
        {"0a ff 0F", stringWithFormat("%02x %x %02X", 10, 255u, 15)},
        {"1.500000 1.50 +2", stringWithFormat("%f %.2f %+d", 1.5, 1.5, 2)},
        {"[  ab] [ab  ] [-007]", stringWithFormat("[%4@] [%-4@] [%04d]", "ab", "ab", -7)},
        {"100% (null)", stringWithFormat("100%% %@", nullptr)},
        {"2 2.5 x", stringWithFormat("%@ %@ %d", 2, 2.5, "x")},
        {"a_b", stringWithFormat("%@_%@", std::string("a"), std::optional<std::string>("b"))},
        {"missing: ", stringWithFormat("missing: %@")},
        {"odd %k and %", stringWithFormat("odd %k and %")},
        {"5 %@ stays", stringWithFormat("%d %%@ stays", 5, "unused")},
        {"naïve é", stringWithFormat("%s %@", "naïve", "é")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}
