#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextMeasurer.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using drawtest::inkBox;
using drawtest::kWhite;
using platform::AttributedString;
using platform::Color;
using platform::Font;
using platform::Label;
using platform::LineBreakMode;
using platform::ScreenRenderer;
using platform::TextAlignment;
using platform::TextLayout;
using platform::TextMeasurer;

namespace {

struct Sample {
    const char* script;
    std::string text;
    bool rightToLeft;
};

// What members write: one sample per script, and emoji.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = {
        {"Arabic", "مرحبا بكم في الاجتماع", true},
        {"Hebrew", "שלום, נתראה בפגישה", true},
        {"Chinese", "我们明天开会讨论投资", false},
        {"Japanese", "こんにちは、カタカナと漢字", false},
        // Letters with combining marks: e + acute, o + diaeresis, n + tilde.
        {"Latin", "Cafe\u0301 Zo\u0308e Espan\u0303a Łódź", false},
        {"Emoji", "Deal 👍🏽 🇫🇷 👨‍👩‍👧 ❤️", false},
    };
    return all;
}

TextLayout layoutOf(const std::string& text, double width = 0,
                    TextAlignment alignment = TextAlignment::Natural) {
    return TextMeasurer::layout(AttributedString(text), Font::systemFontOfSize(17), {width, 0}, 0,
                                LineBreakMode::WordWrap, alignment);
}

// The glyphs Pango chose, in visual order.
std::vector<PangoGlyph> glyphsOf(const TextLayout& layout) {
    std::vector<PangoGlyph> glyphs;
    PangoLayoutIter* iter = pango_layout_get_iter(layout.pangoLayout());
    do {
        if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) {
            for (int i = 0; i < run->glyphs->num_glyphs; ++i)
                glyphs.push_back(run->glyphs->glyphs[i].glyph);
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return glyphs;
}

std::shared_ptr<Label> labelOf(const std::string& text, double width) {
    auto label = std::make_shared<Label>(platform::Rect{0, 0, width, 40});
    label->setBackgroundColor(Color::whiteColor());
    label->setTextColor(Color::blackColor());
    label->setText(text);
    return label;
}

bool coloured(const drawtest::RGBA& pixel) {
    const int spread =
        std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]});
    return spread > 60;
}

} // namespace

TEST(ScriptText, EveryScriptHasItsGlyphsAndDirection) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.script);
        const TextLayout layout = layoutOf(sample.text, 300);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.unknownGlyphsCount(), 0);
        EXPECT_EQ(layout.lines.front().rightToLeft, sample.rightToLeft);
        // Natural alignment follows the direction: right-to-left text stands at the right edge.
        const double right = layout.lines.front().x + layout.lines.front().width;
        if (sample.rightToLeft) {
            EXPECT_NEAR(right, 300, 0.5);
        } else {
            EXPECT_NEAR(layout.lines.front().x, 0, 0.5);
        }
        // The text's first character stands at its reading start: the right for these.
        const double first = layout.caretRectForIndex(0).minX();
        const double last = layout.caretRectForIndex(sample.text.size()).minX();
        EXPECT_EQ(first > last, sample.rightToLeft);
    }
}

TEST(ScriptText, MixedDirectionsComeOutInVisualOrder) {
    const std::string text = "Meeting with محمد at 10:30";
    const TextLayout layout = layoutOf(text);
    const size_t arabic = text.find("محمد");
    const size_t arabicEnd = arabic + std::string("محمد").size();
    // Where each character is drawn: the middle of its box.
    const auto xOf = [&](size_t index) {
        PangoRectangle box;
        pango_layout_index_to_pos(layout.pangoLayout(), static_cast<int>(index), &box);
        return (box.x + box.width / 2.0) / PANGO_SCALE;
    };
    EXPECT_FALSE(layout.lines.front().rightToLeft);
    // "with" before the name, the name read right to left, then "at 10:30" after it.
    EXPECT_LT(xOf(text.find("with")), xOf(arabic));
    EXPECT_GT(xOf(arabic), xOf(layout.previousGraphemeBoundary(arabicEnd)));
    EXPECT_GT(xOf(text.find("at 10")), xOf(arabic));
    EXPECT_LT(xOf(text.find("10:30")), xOf(text.find(":30")));
}

TEST(ScriptText, ArabicLettersJoin) {
    // Beh alone, and three behs joined: initial, medial and final forms, none of them isolated.
    const auto isolated = glyphsOf(layoutOf("ب"));
    const auto joined = glyphsOf(layoutOf("ببب"));
    ASSERT_EQ(isolated.size(), 1u);
    ASSERT_EQ(joined.size(), 3u);
    for (PangoGlyph glyph : joined)
        EXPECT_NE(glyph, isolated.front());
    EXPECT_NE(joined.front(), joined.back());
}

TEST(ScriptText, EmojiAreDrawnInColourAndTextInItsOwn) {
    const auto emoji =
        ScreenRenderer::renderView(labelOf("👍🏽🇫🇷👨‍👩‍👧", 200));
    const auto words = ScreenRenderer::renderView(labelOf("Deal agreed", 200));
    int emojiColoured = 0;
    int wordsColoured = 0;
    for (int y = 0; y < emoji.height(); ++y) {
        for (int x = 0; x < emoji.width(); ++x) {
            emojiColoured += coloured(emoji.rgbaAt(x, y));
            wordsColoured += coloured(words.rgbaAt(x, y));
        }
    }
    EXPECT_GT(emojiColoured, 500);
    EXPECT_EQ(wordsColoured, 0);
}

TEST(ScriptText, DrawnTextStaysInTheWidthItMeasured) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.script);
        auto label = labelOf(sample.text, 320);
        const TextLayout layout = label->textLayout();
        const auto ink = inkBox(ScreenRenderer::renderView(label), kWhite);
        ASSERT_TRUE(ink);
        // In pixels at scale 2: the ink spans the measured line, give or take a side bearing.
        const double from = layout.lines.front().x * 2;
        const double to = (layout.lines.front().x + layout.lines.front().width) * 2;
        EXPECT_GE(ink->minX, from - 2);
        EXPECT_LE(ink->maxX, to + 2);
        EXPECT_LE(ink->minX, from + 6);
        EXPECT_GE(ink->maxX, to - 6);
    }
}

TEST(ScriptText, RightToLeftTextIsEllipsisedAtItsEnd) {
    const std::string text = "שלום לכולם, הפגישה נדחתה למחר בבוקר בשעה עשר";
    const TextLayout whole = layoutOf(text);
    const TextLayout cut = TextMeasurer::layout(AttributedString(text), Font::systemFontOfSize(17),
                                                {120, 0}, 1, LineBreakMode::TruncateTail);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_TRUE(cut.lines.front().truncated);
    EXPECT_LE(cut.lines.front().width, 120);
    EXPECT_LT(cut.lines.front().width, whole.size.width);
    // It keeps its start, at the right; the ellipsis is at the left, where the text goes on.
    EXPECT_NEAR(cut.lines.front().x + cut.lines.front().width, 120, 0.5);
    EXPECT_NEAR(cut.caretRectForIndex(0).minX(), 120, 0.5);
}

TEST(ScriptText, CaretStepsByGraphemeAndByVisualPosition) {
    const std::string family = "👨‍👩‍👧";
    const std::string text = "a" + family + "e\u0301";
    const TextLayout layout = layoutOf(text);
    EXPECT_EQ(layout.nextGraphemeBoundary(0), 1u);
    EXPECT_EQ(layout.nextGraphemeBoundary(1), 1 + family.size());
    EXPECT_EQ(layout.previousGraphemeBoundary(text.size()), 1 + family.size());
    EXPECT_EQ(layout.nextGraphemeBoundary(text.size()), text.size());
    EXPECT_EQ(layout.utf16Index(1 + family.size()), 9u);
    EXPECT_EQ(layout.byteIndex(9), 1 + family.size());

    // Right to left: a step right from the start goes nowhere; left goes into the text.
    const std::string hebrew = "שלום";
    const TextLayout rtl = layoutOf(hebrew);
    EXPECT_EQ(rtl.moveCursorVisually(0, true), 0u);
    EXPECT_EQ(rtl.moveCursorVisually(0, false), std::string("ש").size());
    // A tap near the right edge puts the caret at the text's start, near the left at its end.
    EXPECT_EQ(rtl.indexAtPoint({rtl.size.width - 1, 5}), 0u);
    EXPECT_EQ(rtl.indexAtPoint({1, 5}), hebrew.size());
    EXPECT_EQ(rtl.characterIndexAtPoint({rtl.size.width - 1, 5}), 0u);
    EXPECT_FALSE(rtl.characterIndexAtPoint({rtl.size.width + 5, 5}));
}
