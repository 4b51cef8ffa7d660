#include "Platform/UI/AttributedString.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/WordWidths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

using platform::AttributedString;
using platform::Font;
using platform::FontWeight;
using platform::LineBreakMode;
using platform::Size;
using platform::TextMeasurer;
using platform::WordWidths;

namespace {

Size laidOut(const std::string& text, const Font& font, double width, int64_t lines) {
    return TextMeasurer::layout(AttributedString(text), font, {width, 0}, lines,
                                LineBreakMode::WordWrap)
        .size;
}

std::string describe(const std::string& text, const Font& font, double width, int64_t lines) {
    return "\"" + text + "\" at " + std::to_string(font.pointSize) + " pt" +
           (font.usesBoldFace() ? " bold" : "") + (font.italic ? " italic" : "") + ", width " +
           std::to_string(width) + ", lines " + std::to_string(lines);
}

} // namespace

// Spaced words measured from their words' widths take the very size a Pango layout of the same
// text takes, in every face and at every width: lines that break between words, words that
// kern inside but not across a space, words that fill a line exactly, and line limits.
TEST(WordWidths, SpacedWordsTakeTheSizeOfTheirLayout) {
    const std::vector<std::string> words = {
        "A",     "live",  "message", "of",   "ordinary", "length,", "number", "1234",
        "Wow!",  "Tokyo", "AVAWAY",  "Te",   "To",       "x",       "Q4:",    "yes;",
        "LTAVy", "fiffl", "Yvonne.", "Why?", "7",        "WWWW",    "ij",     "rT",
        "it's",  "'Tis",  "dogs'",   "'",    "'quoted'", "I’m",     "’’",     "we’ll."};
    const std::vector<Font> fonts = {Font::systemFontOfSize(16),
                                     Font::systemFontOfSize(13, FontWeight::Semibold),
                                     Font{15, FontWeight::Regular, true}};
    const std::vector<double> widths = {0, 31.5, 64, 100.25, 180, 295, 343};
    std::mt19937 random(20260301);
    WordWidths measured;
    int broken = 0;
    for (int n = 0; n < 120; ++n) {
        std::string text = words[random() % words.size()];
        for (int count = static_cast<int>(random() % 16); count > 0; --count)
            text += " " + words[random() % words.size()];
        const Font& font = fonts[static_cast<size_t>(n) % fonts.size()];
        // Digits alone make no Latin run.
        const bool letters = std::any_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c));
        });
        // And the width of its first words exactly, which they fill to the last unit.
        std::vector<double> limits = widths;
        limits.push_back(
            laidOut(text.substr(0, text.find(' ', text.size() / 2)), font, 0, 0).width);
        for (const double width : limits) {
            for (const int64_t lines : {0, 1, 2}) {
                const Size expected = laidOut(text, font, width, lines);
                const auto size = measured.sizeOf(text, font, width, lines);
                SCOPED_TRACE(describe(text, font, width, lines));
                if (!letters) {
                    EXPECT_FALSE(size);
                    continue;
                }
                // None of the words is wider than 64 points but the longest few.
                if (!size) {
                    EXPECT_LE(width, 64);
                    continue;
                }
                EXPECT_EQ(size->width, expected.width);
                EXPECT_EQ(size->height, expected.height);
                broken += size->height > laidOut("A", font, 0, 0).height;
            }
        }
    }
    // The table reaches the breaks it is about.
    EXPECT_GT(broken, 500);
}

// What Pango could break or shape otherwise than between words is left to a layout of its own.
TEST(WordWidths, LeavesOtherTextToALayout) {
    const Font font = Font::systemFontOfSize(16);
    WordWidths measured;
    for (const char* text :
         {"", " leading", "trailing ", "two  spaces", "line\nbreak", "tab\there", "well-known",
          "and/or", "(aside)", "\"quoted\"", "a,b", "1234 5678", "café", "שלום עולם", "東京 チーム",
          "drinks 🍾", "...", "Supercalifragilisticexpialidocious"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(measured.sizeOf(text, font, 120, 0));
    }
}
