/*
 * Checks how a label is resized to its text with either the width or the height given. Expected
 * sizes come from the text measurer or from the label itself, so no font metrics are written into
 * the tests.
 */
#include "Classes/Presentation/Categories/UILabel+Frame.h"

#include "Platform/UI/Label.h"
#include "Platform/UI/TextMeasurer.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Font;
using platform::Label;
using platform::Rect;
using platform::TextMeasurer;

namespace {

constexpr const char* kText = "Institutional investors meet here every day";

std::shared_ptr<Label> makeLabel(const char* text, int64_t lines) {
    // The 5 by 5 size fits no text, so a correct size can only come from the call under test,
    // while the origin must survive it.
    auto label = std::make_shared<Label>(Rect{12, 30, 5, 5});
    label->setFont(Font::systemFontOfSize(15));
    label->setText(text);
    label->setNumberOfLines(lines);
    return label;
}

double lineHeight() {
    return TextMeasurer::sizeOfString("A", Font::systemFontOfSize(15)).height;
}

} // namespace

TEST(LabelFrame, FixedWidthTakesTheHeightTheLinesNeedPlusOne) {
    struct Case {
        int64_t lines;
        int expectedLines;
    };
    // The text needs three lines at 120 points.
    const Case cases[] = {{0, 3}, {1, 1}, {2, 2}};
    for (const auto& c : cases) {
        auto label = makeLabel(kText, c.lines);
        Frame::sizeToFitWithFixedWidth(*label, 120);
        const Rect frame = label->frame();
        EXPECT_EQ(frame.origin, (platform::Point{12, 30})) << c.lines;
        EXPECT_LE(frame.size.width, 120) << c.lines;
        // The lower bound rules out a width left at the initial 5.
        EXPECT_GT(frame.size.width, 60) << c.lines;
        EXPECT_DOUBLE_EQ(frame.size.height, c.expectedLines * lineHeight() + 1) << c.lines;
    }
}

TEST(LabelFrame, FixedHeightTakesTheWidthOfTheTextPlusOne) {
    auto label = makeLabel(kText, 0);
    // The label does not end up 10 high: the height checked below is that of one line.
    Frame::sizeToFitWithFixedHeight(*label, 10);
    const double textWidth = TextMeasurer::sizeOfString(kText, Font::systemFontOfSize(15)).width;
    EXPECT_DOUBLE_EQ(label->frame().size.width, textWidth + 1);
    EXPECT_DOUBLE_EQ(label->frame().size.height, lineHeight());
    EXPECT_EQ(label->frame().origin, (platform::Point{12, 30}));
}

TEST(LabelFrame, AnEmptyLabelGetsTheEmptyTextRectangleAndOnePoint) {
    auto label = makeLabel("", 0);
    // Measured before the resize, with the same width, so the test need not assume how tall an
    // empty text is.
    const double emptyHeight = label->textRectForBounds({0, 0, 120, 1000}, 0).size.height;
    Frame::sizeToFitWithFixedWidth(*label, 120);
    EXPECT_EQ(label->frame().size.height, emptyHeight + 1);
    EXPECT_EQ(label->frame().size.width, label->textRectForBounds({0, 0, 120, 1000}, 0).size.width);
}
