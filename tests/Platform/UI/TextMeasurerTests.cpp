#include "Platform/UI/AttributedString.h"
#include "Platform/UI/TextMeasurer.h"

#include <gtest/gtest.h>

#include <future>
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
    Size expected;
    std::vector<TextRange> lines;
};

} // namespace

TEST(TextMeasurer, SizesAreStableForATableOfTexts) {
    const MeasureCase cases[] = {
        {"Hello, world", 17, FontWeight::Regular, 0, {100.705078, 19.789062}, {{0, 12}}},
        {"Hello, world", 17, FontWeight::Regular, 100, {48.493164, 39.578125}, {{0, 7}, {7, 5}}},
        {"The quick brown fox jumps over the lazy dog",
         14,
         FontWeight::Medium,
         200,
         {189.184570, 32.593750},
         {{0, 26}, {26, 17}}},
        // Semibold uses the bold face: wider glyphs, another break.
        {"The quick brown fox jumps over the lazy dog",
         14,
         FontWeight::Semibold,
         200,
         {189.683594, 32.593750},
         {{0, 20}, {20, 23}}},
        // The font lacks CJK: each ideograph is one em; lines break between ideographs.
        {"日本語のテキスト", 16, FontWeight::Regular, 50, {48, 55.875}, {{0, 3}, {3, 3}, {6, 2}}},
        // Each emoji cluster (modifiers and joined families too) is one em; UTF-16 ranges.
        {"Emoji 😀👍🏽 and 👨‍👩‍👧",
         17,
         FontWeight::Regular,
         0,
         {147.064941, 19.789062},
         {{0, 25}}},
        // A word longer than the width breaks between characters.
        {"Supercalifragilisticexpialidocious",
         17,
         FontWeight::Regular,
         100,
         {96.280762, 59.367188},
         {{0, 11}, {11, 12}, {23, 11}}},
        // An empty paragraph is a line of its own.
        {"a\n\nb", 12, FontWeight::Bold, 0, {8.589844, 41.906250}, {{0, 2}, {2, 1}, {3, 1}}},
        {"", 17, FontWeight::Regular, 0, {0, 0}, {}},
    };
    for (const MeasureCase& c : cases) {
        const TextLayout layout = wrap(c.text, Font::systemFontOfSize(c.size, c.weight), c.width);
        EXPECT_NEAR(layout.size.width, c.expected.width, kTolerance) << c.text;
        EXPECT_NEAR(layout.size.height, c.expected.height, kTolerance) << c.text;
        std::vector<TextRange> ranges;
        for (const auto& line : layout.lines)
            ranges.push_back(line.range);
        EXPECT_EQ(ranges, c.lines) << c.text;
        if (c.width > 0) {
            for (const auto& line : layout.lines)
                EXPECT_LE(line.width, c.width) << c.text;
        }
    }
}

TEST(TextMeasurer, TrailingSpacesHangAndMetricsComeFromTheFont) {
    const Font font = Font::systemFontOfSize(17);
    EXPECT_DOUBLE_EQ(TextMeasurer::sizeOfString("Trailing spaces   ", font).width,
                     TextMeasurer::sizeOfString("Trailing spaces", font).width);
    // DejaVu Sans: 2048 units per em, ascender 1901, descender -483, line height 2384.
    EXPECT_DOUBLE_EQ(font.lineHeight(), 2384.0 * 17 / 2048);
    EXPECT_DOUBLE_EQ(font.ascender(), 1901.0 * 17 / 2048);
    EXPECT_DOUBLE_EQ(font.descender(), -483.0 * 17 / 2048);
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

TEST(TextMeasurer, CharWrapFillsLinesToTheWidth) {
    const Font font = Font::systemFontOfSize(17);
    const TextLayout words = wrap("aaa bbb ccc", font, 50, 0, LineBreakMode::WordWrap);
    const TextLayout chars = wrap("aaa bbb ccc", font, 50, 0, LineBreakMode::CharWrap);
    EXPECT_EQ(words.lines[0].range, (TextRange{0, 4}));
    EXPECT_GT(chars.lines[0].range.length, 4u);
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
