/*
 * Checks how a Label measures, wraps, places and describes its text, and how it finds links under
 * a point. Heights are expected as multiples of the system font's line height; that the sample
 * text takes five lines at width 100 and size 17 is taken as given. The tests share no state of
 * their own: each builds its labels, sets text and width, and then asks for a size or a layout.
 */
#include "Platform/UI/Label.h"
#include "Platform/UI/TextMeasurer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using platform::AttributedString;
using platform::Font;
using platform::Label;
using platform::LineBreakMode;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::TextAlignment;
using platform::TextAttributes;
using platform::TextMeasurer;

namespace {

constexpr const char* kText = "The quick brown fox jumps over the lazy dog";

// A line count of 0 means no limit. The label starts without a frame, so a test that needs a width
// sets one or passes it to the measuring call.
std::shared_ptr<Label> makeLabel(int64_t lines) {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFontOfSize(17));
    label->setText(kText);
    label->setNumberOfLines(lines);
    return label;
}

} // namespace

TEST(Label, SizeThatFitsHonoursTheLineLimit) {
    const double lineHeight = Font::systemFontOfSize(17).lineHeight();
    struct Case {
        int64_t lines;
        double expectedHeight;
    };
    // The limit caps the height but does not pad it: a limit of 9 gives the same five lines as no
    // limit.
    for (const Case& c : {Case{0, 5 * lineHeight}, Case{1, lineHeight}, Case{2, 2 * lineHeight},
                          Case{9, 5 * lineHeight}}) {
        const Size size = makeLabel(c.lines)->sizeThatFits({100, 0});
        EXPECT_DOUBLE_EQ(size.height, c.expectedHeight) << c.lines;
        EXPECT_LE(size.width, 100) << c.lines;
    }
    // Without a width the text takes one line.
    EXPECT_DOUBLE_EQ(makeLabel(0)->sizeThatFits({0, 0}).height, lineHeight);
    EXPECT_EQ(std::make_shared<Label>()->sizeThatFits({100, 100}), (Size{0, 0}));
}

// A label refitted for a longer text takes the whole text; one of more lines wraps at its width.
TEST(Label, SizeToFitTakesTheWholeLineWhateverWidthItHadBefore) {
    auto label = std::make_shared<Label>(Rect{5, 6, 0, 0});
    label->setText("7:37 AM");
    label->sizeToFit();
    const double narrow = label->bounds().width();
    label->setText("12:49 PM");
    label->sizeToFit();
    // A label of one line is measured without regard to its width. Were the width of "7:37 AM"
    // kept as a limit, the longer time would come out truncated.
    EXPECT_DOUBLE_EQ(label->bounds().width(), label->sizeThatFits({0, 0}).width);
    EXPECT_GT(label->bounds().width(), narrow);
    EXPECT_FALSE(label->textLayout().truncated);
    EXPECT_EQ(label->frame().origin, (Point{5, 6}));

    auto lines = makeLabel(0);
    lines->setFrame({0, 0, 100, 0});
    lines->sizeToFit();
    EXPECT_LE(lines->bounds().width(), 100);
    EXPECT_DOUBLE_EQ(lines->bounds().height(), 5 * Font::systemFontOfSize(17).lineHeight());
}

// Among more labels than the cache keeps layouts for, each is measured and drawn again with the
// layout it was given, as long as its text and width stay.
TEST(Label, KeepsItsLayoutWhileItsTextAndWidthStay) {
    std::vector<std::shared_ptr<Label>> labels;
    std::vector<const void*> drawn;
    for (int i = 0; i < 1500; ++i) {
        auto label = makeLabel(0);
        // The number makes each text different, so no two labels can share a layout.
        label->setText(std::string(kText) + " " + std::to_string(i));
        label->setFrame({0, 0, 200, 0});
        label->sizeToFit();
        // The address stands for the layout's identity. The labels are kept alive in the vector,
        // so a layout still held cannot have its address taken by another.
        drawn.push_back(label->textLayout().pangoLayout());
        labels.push_back(label);
    }
    int madeAgain = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        // This puts the height back to 0 after the first fit; text and width are the same, so the
        // layout must be too.
        labels[i]->setFrame({0, 0, 200, 0});
        labels[i]->sizeToFit();
        if (labels[i]->textLayout().pangoLayout() != drawn[i]) ++madeAgain;
    }
    EXPECT_EQ(madeAgain, 0);
}

TEST(Label, TextRectStartsAtTheBoundsOriginAndFitsTheHeight) {
    auto label = makeLabel(0);
    const double lineHeight = Font::systemFontOfSize(17).lineHeight();
    // The largest double stands for unlimited height; the result must shrink to the text's five
    // lines.
    const Rect huge{10, 20, 100, std::numeric_limits<double>::max()};
    const Rect rect = label->textRectForBounds(huge, 0);
    EXPECT_EQ(rect.origin, (Point{10, 20}));
    EXPECT_DOUBLE_EQ(rect.size.height, 5 * lineHeight);
    // Here the height of the bounds cuts the text to three lines, though the line limit is 0.
    EXPECT_DOUBLE_EQ(label->textRectForBounds({0, 0, 100, 3 * lineHeight}, 0).size.height,
                     3 * lineHeight);
    EXPECT_DOUBLE_EQ(label->textRectForBounds(huge, 2).size.height, 2 * lineHeight);
}

TEST(Label, AttributedTextReplacesPlainTextAndFindsLinks) {
    auto label = std::make_shared<Label>(Rect{0, 0, 300, 100});
    label->setFont(Font::systemFontOfSize(12));
    label->setNumberOfLines(0);
    label->setTextAlignment(TextAlignment::Center);
    AttributedString text("By creating an account you agree to our\nTerms of use");
    TextAttributes link;
    link.link = platform::URL::parse("https://example.com/terms");
    // The first line has 39 characters and a newline, so "Terms of use" starts at 40 and is 12
    // long.
    text.addAttributes(link, {40, 12});
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), text.string());

    const auto layout = label->textLayout();
    ASSERT_EQ(layout.lines.size(), 2u);
    const double lineHeight = Font::systemFontOfSize(12).lineHeight();
    // The two lines are centred as a block in the height of 100, and each line on its own in the
    // width of 300.
    const double top = (100 - 2 * lineHeight) / 2;
    const double secondLeft = (300 - layout.lines[1].width) / 2;
    EXPECT_EQ(label->linkAtPoint({secondLeft + 5, top + lineHeight + 2}), link.link);
    EXPECT_EQ(label->linkAtPoint({150, top + 2}), std::nullopt);
    // Beside the centred line, above and below the text: nothing.
    EXPECT_EQ(label->linkAtPoint({secondLeft - 2, top + lineHeight + 2}), std::nullopt);
    EXPECT_EQ(label->characterIndexAtPoint({150, top - 1}), std::nullopt);
    EXPECT_EQ(label->characterIndexAtPoint({150, top + 2 * lineHeight + 1}), std::nullopt);

    label->setText("plain");
    EXPECT_FALSE(label->attributedText());
    EXPECT_EQ(label->text(), "plain");
}

TEST(Label, DescribesItsText) {
    auto label = makeLabel(2);
    label->setFrame({1, 2, 3, 4});
    label->setText("Say \"hi\"\nthere");
    // Quotes and the newline are escaped, which keeps the description on one line.
    EXPECT_EQ(label->describe(), "Label (1,2,3,4) text=\"Say \\\"hi\\\"\\nthere\" lines=2");
}
