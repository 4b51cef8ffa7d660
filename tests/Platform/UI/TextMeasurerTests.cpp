#include "Platform/UI/AttributedString.h"
#include "Platform/UI/TextMeasurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

using platform::AttributedString;
using platform::Font;
using platform::FontWeight;
using platform::LineBreakMode;
using platform::Size;
using platform::TextAttributes;
using platform::TextLayout;
using platform::TextMeasurer;
using platform::TextRange;

namespace {

constexpr double kTolerance = 1e-6;

TextLayout wrap(const char* text, const Font& font, double width, int64_t lines = 0,
                LineBreakMode mode = LineBreakMode::WordWrap) {
    return TextMeasurer::layout(AttributedString(text), font, {width, 0}, lines, mode);
}

struct MeasureCase {
    const char* text;
    double size;
    FontWeight weight;
    double width;
    std::vector<TextRange> lines;
};

} // namespace

// Where lines break, and that the layout's size is the lines' own: as wide as the widest, as tall
// as all of them, none wider than the width.
TEST(TextMeasurer, LinesBreakWithinTheWidthAndMakeTheSize) {
    const MeasureCase cases[] = {
        {"Hello, world", 17, FontWeight::Regular, 0, {{0, 12}}},
        {"Hello, world", 17, FontWeight::Regular, 100, {{0, 7}, {7, 5}}},
        {"The quick brown fox jumps over the lazy dog",
         14,
         FontWeight::Medium,
         200,
         {{0, 26}, {26, 17}}},
        // Semibold uses the bold face: wider glyphs, another break.
        {"The quick brown fox jumps over the lazy dog",
         14,
         FontWeight::Semibold,
         200,
         {{0, 20}, {20, 23}}},
        // Ideographs come from the CJK face, one em each; lines break between them.
        {"日本語のテキスト", 16, FontWeight::Regular, 50, {{0, 3}, {3, 3}, {6, 2}}},
        // Emoji sequences (modifiers and joined families too) stay whole; UTF-16 ranges.
        {"Emoji 😀👍🏽 and 👨‍👩‍👧", 17, FontWeight::Regular, 0, {{0, 25}}},
        // A word longer than the width breaks between characters.
        {"Supercalifragilisticexpialidocious",
         17,
         FontWeight::Regular,
         100,
         {{0, 11}, {11, 11}, {22, 11}, {33, 1}}},
        // An empty paragraph is a line of its own.
        {"a\n\nb", 12, FontWeight::Bold, 0, {{0, 1}, {2, 0}, {3, 1}}},
        {"", 17, FontWeight::Regular, 0, {}},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Font font = Font::systemFontOfSize(c.size, c.weight);
        const TextLayout layout = wrap(c.text, font, c.width);
        std::vector<TextRange> ranges;
        double width = 0;
        double height = 0;
        for (const auto& line : layout.lines) {
            ranges.push_back(line.range);
            width = std::max(width, line.width);
            height += line.height;
            EXPECT_GE(line.height, font.lineHeight() - kTolerance);
            if (c.width > 0) {
                EXPECT_LE(line.width, c.width);
            }
        }
        EXPECT_EQ(ranges, c.lines);
        EXPECT_DOUBLE_EQ(layout.size.width, width);
        EXPECT_NEAR(layout.size.height, height, kTolerance);
        EXPECT_EQ(layout.unknownGlyphsCount(), 0);
    }
}

TEST(TextMeasurer, TrailingSpacesHangAndMetricsComeFromTheFont) {
    const Font font = Font::systemFontOfSize(17);
    EXPECT_DOUBLE_EQ(TextMeasurer::sizeOfString("Trailing spaces   ", font).width,
                     TextMeasurer::sizeOfString("Trailing spaces", font).width);
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483; Pango counts 1/1024 points.
    constexpr double kUnit = 1.0 / 1024;
    EXPECT_NEAR(font.ascender(), 1901.0 * 17 / 2048, kUnit);
    EXPECT_NEAR(font.descender(), -483.0 * 17 / 2048, kUnit);
    EXPECT_DOUBLE_EQ(font.lineHeight(), font.ascender() - font.descender());
    EXPECT_DOUBLE_EQ(TextMeasurer::sizeOfString("Line", font).height, font.lineHeight());
}

TEST(TextMeasurer, LineLimitAndTruncation) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    const Font font = Font::systemFontOfSize(17);
    const TextLayout all = wrap(text, font, 100);
    ASSERT_EQ(all.lines.size(), 5u);
    EXPECT_FALSE(all.truncated);

    const TextLayout clipped = wrap(text, font, 100, 2, LineBreakMode::WordWrap);
    ASSERT_EQ(clipped.lines.size(), 2u);
    EXPECT_TRUE(clipped.truncated);
    EXPECT_DOUBLE_EQ(clipped.size.height, 2 * font.lineHeight());
    EXPECT_EQ(clipped.lines[1].range, all.lines[1].range);

    // The last line keeps what fits of its paragraph with an ellipsis.
    const TextLayout tail = wrap(text, font, 100, 2, LineBreakMode::TruncateTail);
    ASSERT_EQ(tail.lines.size(), 2u);
    EXPECT_TRUE(tail.lines[1].truncated);
    EXPECT_LE(tail.lines[1].width, 100);
    EXPECT_EQ(tail.lines[1].range.location, all.lines[1].range.location);
    EXPECT_GT(tail.lines[1].width, 50);

    // One line of a long word: cut with an ellipsis, never wider than asked.
    const TextLayout word =
        wrap("Supercalifragilisticexpialidocious", font, 60, 1, LineBreakMode::TruncateTail);
    ASSERT_EQ(word.lines.size(), 1u);
    EXPECT_LE(word.size.width, 60);
    EXPECT_GT(word.size.width, 40);

    // A height limit drops the lines below it, but one line always stays.
    const TextLayout low = TextMeasurer::layout(
        AttributedString(text), font, {100, 2.5 * font.lineHeight()}, 0, LineBreakMode::WordWrap);
    EXPECT_EQ(low.lines.size(), 2u);
    const TextLayout tiny =
        TextMeasurer::layout(AttributedString(text), font, {100, 1}, 0, LineBreakMode::WordWrap);
    EXPECT_EQ(tiny.lines.size(), 1u);
}

TEST(TextMeasurer, CharWrapBreaksLongWordsToTheWidth) {
    const Font font = Font::systemFontOfSize(17);
    const TextLayout words = wrap("aaa bbb ccc", font, 50, 0, LineBreakMode::WordWrap);
    EXPECT_EQ(words.lines[0].range, (TextRange{0, 4}));
    const TextLayout chars = wrap("aaaaaaaaaaaa", font, 50, 0, LineBreakMode::CharWrap);
    ASSERT_GT(chars.lines.size(), 1u);
    for (const auto& line : chars.lines)
        EXPECT_LE(line.width, 50);
}

TEST(TextMeasurer, AttributeRunsChangeFontsAndTraits) {
    const Font font = Font::systemFontOfSize(15);
    AttributedString text("Regular bold");
    const double plain =
        TextMeasurer::layout(text, font, {}, 0, LineBreakMode::WordWrap).size.width;
    TextAttributes bold;
    bold.bold = true;
    text.addAttributes(bold, {8, 4});
    const double withBold =
        TextMeasurer::layout(text, font, {}, 0, LineBreakMode::WordWrap).size.width;
    EXPECT_GT(withBold, plain);

    TextAttributes big;
    big.font = Font::systemFontOfSize(30);
    text.addAttributes(big, {0, 1});
    const TextLayout mixed = TextMeasurer::layout(text, font, {}, 0, LineBreakMode::WordWrap);
    // The tallest font of a line sets its height.
    EXPECT_DOUBLE_EQ(mixed.size.height, Font::systemFontOfSize(30).lineHeight());
}

TEST(TextMeasurer, GivesTheSameSizesOnWorkerThreads) {
    const char* texts[] = {"Hello, world", "日本語のテキスト", "Supercalifragilisticexpialidocious",
                           "Emoji 😀👍🏽 and 👨‍👩‍👧"};
    std::vector<Size> onMain;
    for (const char* text : texts)
        onMain.push_back(wrap(text, Font::systemFontOfSize(13), 80).size);
    std::vector<std::future<std::vector<Size>>> workers;
    for (int i = 0; i < 4; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            std::vector<Size> sizes;
            for (const char* text : texts)
                sizes.push_back(wrap(text, Font::systemFontOfSize(13), 80).size);
            return sizes;
        }));
    }
    for (auto& worker : workers)
        EXPECT_EQ(worker.get(), onMain);
}

// A text laid out again at the same width, in the same font and attributes, reuses its layout.
TEST(TextMeasurer, KeepsTheLayoutsOfTextThatHasNotChanged) {
    const Font font = Font::systemFontOfSize(15);
    const auto made = wrap("A message that stays as it is", font, 120);
    EXPECT_EQ(wrap("A message that stays as it is", font, 120).pangoLayout(), made.pangoLayout());
    EXPECT_NE(wrap("A message that stays as it is", font, 121).pangoLayout(), made.pangoLayout());
    EXPECT_NE(wrap("A message that stays as it was", font, 120).pangoLayout(), made.pangoLayout());
    AttributedString bold("A message that stays as it is");
    TextAttributes attributes;
    attributes.bold = true;
    bold.addAttributes(attributes, {0, 1});
    EXPECT_NE(TextMeasurer::layout(bold, font, {120, 0}, 0, LineBreakMode::WordWrap).pangoLayout(),
              made.pangoLayout());

    // Measured, then laid out in a frame it fits, the text keeps the layout it was measured with.
    const auto measured = wrap("Short", font, 0);
    EXPECT_EQ(
        TextMeasurer::layout(AttributedString("Short"), font, {200, 40}, 0, LineBreakMode::WordWrap)
            .pangoLayout(),
        measured.pangoLayout());
    const auto tall = wrap("A message that wraps", font, 80);
    const auto framed = TextMeasurer::layout(AttributedString("A message that wraps"), font,
                                             {80, tall.size.height}, 0, LineBreakMode::WordWrap);
    EXPECT_EQ(framed.pangoLayout(), tall.pangoLayout());
    EXPECT_EQ(framed.lines.size(), tall.lines.size());
    // Sized to fit a width and then laid out in the narrower frame it got, it keeps that layout.
    const auto fitted = wrap("A message that wraps", font, 100);
    ASSERT_LT(fitted.size.width, 100);
    EXPECT_EQ(TextMeasurer::layout(AttributedString("A message that wraps"), font, fitted.size, 0,
                                   LineBreakMode::WordWrap)
                  .pangoLayout(),
              fitted.pangoLayout());
}

// Layouts someone still holds stay found however many others were laid out since, so a screen of
// more texts than the cache keeps does not shape them all again; released ones are not kept.
TEST(TextMeasurer, FindsLayoutsStillHeldPastTheRecentOnes) {
    const Font font = Font::systemFontOfSize(15);
    const auto textNumbered = [](int i) { return "Row " + std::to_string(i) + " of the list"; };
    std::vector<TextLayout> held;
    for (int i = 0; i < 2000; ++i) {
        auto layout = wrap(textNumbered(i).c_str(), font, 120);
        if (i % 2 == 0) held.push_back(std::move(layout));
    }
    int madeAgain = 0;
    for (int i = 0; i < 2000; i += 2) {
        if (wrap(textNumbered(i).c_str(), font, 120).pangoLayout() != held[i / 2].pangoLayout())
            ++madeAgain;
    }
    EXPECT_EQ(madeAgain, 0);
}
