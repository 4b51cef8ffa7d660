/*
 * Renders labels and text fields to pixels and holds the ink against the geometry the text layout
 * reports. The tests set up a control, take its layout or measured widths in points, double them
 * to pixels, and look through the picture for pixels that differ from the white background or
 * carry a run's colour. The bounds leave room for antialiasing and for glyphs' side bearings, so
 * they depend on the font size and on two pixels to the point.
 */
#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextMeasurer.h"
#include "tests/Platform/Drawing/PixelProbe.h"
#include "tests/Platform/UI/ScreenWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using drawtest::inkBox;
using drawtest::kWhite;
using platform::AttributedString;
using platform::Color;
using platform::Font;
using platform::Label;
using platform::Rect;
using platform::ScreenRenderer;
using platform::TextAlignment;

namespace {

// The background has to be white because inkBox is asked for whatever differs from kWhite. Passing
// 0 for `lines` lets the text wrap, as the multi-line tests need.
std::shared_ptr<Label> makeLabel(const Rect& frame, std::string text, int64_t lines = 1) {
    auto label = std::make_shared<Label>(frame);
    label->setBackgroundColor(Color::whiteColor());
    label->setText(std::move(text));
    label->setNumberOfLines(lines);
    return label;
}

// The rectangle the label's measured text takes, in pixels at scale 2: placed as the label
// places it (centred vertically, across by the alignment).
struct PixelRect {
    double minX, minY, maxX, maxY;
};

// Alignment moves the text block as a whole, and anything but Right or Center leaves it at 0. A
// text 60 points wide in a 200-point label starts at 140 points when right-aligned and at 70 when
// centred: 280 and 140 pixels.
PixelRect measuredText(const Label& label) {
    const auto layout = label.textLayout();
    const Rect b = label.bounds();
    const double top = (b.height() - layout.size.height) / 2;
    double left = 0;
    if (label.textAlignment() == TextAlignment::Right) left = b.width() - layout.size.width;
    if (label.textAlignment() == TextAlignment::Center) left = (b.width() - layout.size.width) / 2;
    return {left * 2, top * 2, (left + layout.size.width) * 2, (top + layout.size.height) * 2};
}

} // namespace

TEST(TextDrawing, TextFillsItsMeasuredFrameAndStaysInside) {
    struct Case {
        const char* text;
        double size;
        int64_t lines;
        TextAlignment alignment;
    } cases[] = {
        {"Hello world", 17, 1, TextAlignment::Left},
        {"Members only", 24, 1, TextAlignment::Right},
        {"Institutional investors read the home feed of news and rankings", 15, 0,
         TextAlignment::Left},
        {"Sign in", 13, 1, TextAlignment::Center},
    };
    for (const auto& c : cases) {
        auto label = makeLabel({0, 0, 200, 120}, c.text, c.lines);
        label->setFont(Font::systemFontOfSize(c.size));
        label->setTextAlignment(c.alignment);
        // Measured only now, since the font and the alignment set above both feed the result.
        const PixelRect frame = measuredText(*label);
        const auto ink = inkBox(ScreenRenderer::renderView(label), kWhite);
        ASSERT_TRUE(ink) << c.text;
        // Ink stays within the measured frame (a pixel of antialiasing aside) ...
        EXPECT_GE(ink->minX, frame.minX - 1) << c.text;
        EXPECT_LE(ink->maxX, frame.maxX + 1) << c.text;
        EXPECT_GE(ink->minY, frame.minY - 1) << c.text;
        EXPECT_LE(ink->maxY, frame.maxY + 1) << c.text;
        // ... and reaches across it: the last glyph ends within its side bearing of the edge.
        EXPECT_GE(ink->maxX, frame.maxX - c.size * 2 * 0.2) << c.text;
        // At 17 points the allowance is 17 * 2 * 0.2 = 6.8 pixels, at 24 points 9.6. Without these
        // two bounds, text drawn too narrow would still pass.
        EXPECT_LE(ink->minX, frame.minX + c.size * 2 * 0.2) << c.text;
    }
}

TEST(TextDrawing, WrappedLinesTakeTheMeasuredHeight) {
    auto label = makeLabel({0, 0, 120, 300}, "one two three four five six seven eight nine", 0);
    const auto layout = label->textLayout();
    // With fewer lines the first and the last could be the same one, and the checks on them would
    // say little about wrapping.
    ASSERT_GE(layout.lines.size(), 3u);
    const PixelRect frame = measuredText(*label);
    const auto ink = inkBox(ScreenRenderer::renderView(label), kWhite);
    ASSERT_TRUE(ink);
    // The last line's letters sit on its baseline, below which only descenders reach.
    const double lastLineTop = frame.maxY - layout.lines.back().height * 2;
    EXPECT_GT(ink->maxY, lastLineTop);
    EXPECT_LE(ink->maxY, frame.maxY + 1);
    EXPECT_LE(ink->minY, frame.minY + layout.lines.front().height * 2 * 0.35);
}

TEST(TextDrawing, TruncatedTextEndsWithinTheLabel) {
    auto label = makeLabel({0, 0, 80, 30}, "A headline far longer than the label is wide");
    const auto ink = inkBox(ScreenRenderer::renderView(label), kWhite);
    ASSERT_TRUE(ink);
    EXPECT_LE(ink->maxX, 160);
    EXPECT_TRUE(label->textLayout().lines.front().truncated);
}

TEST(TextDrawing, AttributedRunsTakeTheirColour) {
    AttributedString text("red blue");
    platform::TextAttributes red;
    red.foregroundColor = Color::fromFractions(1, 0, 0, 1);
    // Ranges are a start and a length: characters 0 to 2 are "red", 4 to 7 are "blue", and the
    // space at 3 gets no colour of its own.
    text.addAttributes(red, {0, 3});
    platform::TextAttributes blue;
    blue.foregroundColor = Color::fromFractions(0, 0, 1, 1);
    text.addAttributes(blue, {4, 4});
    auto label = makeLabel({0, 0, 200, 40}, "");
    label->setAttributedText(text);
    const auto pixels = ScreenRenderer::renderView(label);
    const double split = platform::TextMeasurer::sizeOfString("red ", label->font()).width * 2;
    int reddish = 0;
    int bluish = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const auto p = pixels.rgbaAt(x, y);
            // White is full in both red and blue, so it matches neither condition, and pale
            // antialiased edges drop out as well. Only pixels close to pure red or pure blue are
            // counted and placed.
            if (p[0] > 200 && p[2] < 100) {
                ++reddish;
                EXPECT_LT(x, split);
            }
            if (p[2] > 200 && p[0] < 100) {
                ++bluish;
                EXPECT_GE(x, split - 1);
            }
        }
    }
    // The position checks in the loop run only for coloured pixels, so a picture without any would
    // pass them.
    EXPECT_GT(reddish, 20);
    EXPECT_GT(bluish, 20);
}

// Italic leans the upright face: the same advances, the tops of the strokes further right.
TEST(TextDrawing, ItalicTextLeansWithinTheSameWidth) {
    auto upright = makeLabel({0, 0, 200, 40}, "llll");
    auto italic = makeLabel({0, 0, 200, 40}, "llll");
    Font font = upright->font();
    font.italic = true;
    italic->setFont(font);
    EXPECT_DOUBLE_EQ(italic->textLayout().size.width, upright->textLayout().size.width);
    const auto straight = inkBox(ScreenRenderer::renderView(upright), kWhite);
    const auto leaning = inkBox(ScreenRenderer::renderView(italic), kWhite);
    ASSERT_TRUE(straight && leaning);
    // Both texts start at the same edge and have equal advances, so the extra ink on the right
    // comes from the lean.
    EXPECT_GT(leaning->maxX, straight->maxX + 3);
}

TEST(TextDrawing, SecureFieldsShowBulletsAndEmptyOnesThePlaceholder) {
    auto field = std::make_shared<platform::TextField>(Rect{0, 0, 200, 40});
    field->setBackgroundColor(Color::whiteColor());
    field->setPlaceholder("Password");
    const auto placeholder = inkBox(ScreenRenderer::renderView(field), kWhite);
    ASSERT_TRUE(placeholder);
    // Ink as wide as the measured text, less the side bearings of its first and last glyph.
    const double bearings = field->font().pointSize * 2 * 0.4;
    const double placeholderWidth =
        platform::TextMeasurer::sizeOfString("Password", field->font()).width * 2;
    // Widths are compared, not positions, so the test does not depend on where the field places
    // its text.
    EXPECT_LE(placeholder->maxX - placeholder->minX, placeholderWidth + 2);
    EXPECT_GE(placeholder->maxX - placeholder->minX, placeholderWidth - bearings);

    field->setSecureTextEntry(true);
    field->setText("secret");
    const auto bullets = inkBox(ScreenRenderer::renderView(field), kWhite);
    ASSERT_TRUE(bullets);
    // One bullet for each of the six letters of "secret".
    const double bulletsWidth =
        platform::TextMeasurer::sizeOfString("\u2022\u2022\u2022\u2022\u2022\u2022", field->font())
            .width *
        2;
    EXPECT_LE(bullets->maxX - bullets->minX, bulletsWidth + 2);
    EXPECT_GE(bullets->maxX - bullets->minX, bulletsWidth - bearings);
}

// Edited past its width, the drawn line scrolls with the caret: the last word, in blue, ends just
// before the caret, and no text is drawn after it, up to the clear button.
TEST(TextDrawing, ALongEditedLineEndsAtTheCaretBeforeTheClearButton) {
    qvtest::ScreenWindow screen;
    auto field = screen.add<platform::TextField>({0, 0, 200, 40});
    field->setBackgroundColor(Color::whiteColor());
    // Red keeps whatever is drawn in the tint out of both searches below, which take only pixels
    // with red under 100.
    field->setTintColor(Color::fromRGB(255, 0, 0));
    field->setClearButtonMode(platform::TextFieldViewMode::WhileEditing);
    AttributedString text("The allocation review moves to Thursday");
    platform::TextAttributes blue;
    blue.foregroundColor = Color::fromRGB(0, 0, 255);
    // The 31 characters before the range end with "to "; the 8 in it are "Thursday".
    text.addAttributes(blue, {31, 8});
    field->setAttributedText(text);
    ASSERT_TRUE(field->becomeFirstResponder());
    const Rect area = field->editingRectForBounds(field->bounds());
    const Rect caret = field->caretRectForPosition(field->selectedTextRange()->end());
    ASSERT_GE(caret.minX(), area.minX());
    ASSERT_LE(caret.maxX(), area.maxX());

    const auto pixels = ScreenRenderer::renderView(field);
    int rightmostBlue = -1;
    int rightmostText = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const auto rgba = pixels.rgbaAt(x, y);
            // Dark and blue text are both low in red and green, so this follows the whole line,
            // while the next condition narrows it to the blue word.
            if (rgba[0] < 100 && rgba[1] < 100) rightmostText = std::max(rightmostText, x);
            if (rgba[0] < 100 && rgba[1] < 100 && rgba[2] > 150)
                rightmostBlue = std::max(rightmostBlue, x);
        }
    }
    // Four points, or 8 pixels, are left between the last glyph and the caret. If no blue is
    // found, the starting -1 fails here.
    EXPECT_GE(rightmostBlue, (caret.minX() - 4) * 2)
        << "the last word is not drawn before the caret";
    EXPECT_LE(rightmostText, caret.minX() * 2) << "text drawn past the caret";
}
