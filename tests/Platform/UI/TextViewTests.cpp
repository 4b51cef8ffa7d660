/*
 * Drives a text view with synthesized taps, direct edits and the keyboard's input, and checks what
 * the delegate is asked and told, which links open, and how the text is laid out and scrolled. The
 * fixture owns what a test observes: the delegate writes its calls into a journal, and the link
 * opener, which is static, fills a list of opened addresses. Both grow until a test clears them,
 * so an expectation covers the calls since the last clear. Link detection is also checked on plain
 * strings, without a view.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/DataDetector.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextMeasurer.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TextViewDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::AttributedString;
using platform::DataDetector;
using platform::DataDetectorTypes;
using platform::Font;
using platform::NotificationCenter;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::TextAttributes;
using platform::TextInput;
using platform::TextMeasurer;
using platform::TextRange;
using platform::TextView;
using platform::TextViewDelegate;
using platform::TouchSynthesizer;
using platform::URL;

namespace {

// Turns delegate calls into strings in call order, so a test can compare a whole sequence at once.
// It lets editing begin, refuses one replacement, a lone newline, and answers link taps from a
// flag.
class JournalDelegate : public TextViewDelegate {
public:
    explicit JournalDelegate(std::vector<std::string>& journal) : journal_(journal) {}

    bool textViewShouldBeginEditing(const std::shared_ptr<TextView>&) override {
        journal_.push_back("shouldBegin");
        return true;
    }
    void textViewDidBeginEditing(const std::shared_ptr<TextView>&) override {
        journal_.push_back("didBegin");
    }
    bool textViewShouldChangeTextInRangeReplacementText(const std::shared_ptr<TextView>&,
                                                        TextRange range,
                                                        const std::string& text) override {
        journal_.push_back("shouldChange " + std::to_string(range.location) + "," +
                           std::to_string(range.length) + " '" + text + "'");
        // Refusing the newline lets a test see that a rejected edit is asked about but leaves no
        // change behind it.
        return text != "\n";
    }
    void textViewDidChange(const std::shared_ptr<TextView>&) override {
        journal_.push_back("didChange");
    }
    void textViewDidChangeSelection(const std::shared_ptr<TextView>& textView) override {
        journal_.push_back("didChangeSelection " +
                           std::to_string(textView->selectedRange().location));
    }
    bool textViewShouldInteractWithURLInRange(const std::shared_ptr<TextView>&, const URL& url,
                                              TextRange range) override {
        journal_.push_back("shouldInteract " + url.absoluteString() + " " +
                           std::to_string(range.location) + "," + std::to_string(range.length));
        return allowLinks;
    }

    bool allowLinks = true;

private:
    // Not owned, so the vector must outlive the delegate; the fixture declares its journal before
    // its delegate pointer, which is therefore released first.
    std::vector<std::string>& journal_;
};

class TextViewTest : public testing::Test {
protected:
    TextViewTest() {
        TextView::setLinkOpener([this](const URL& url) { opened.push_back(url.absoluteString()); });
    }
    ~TextViewTest() override {
        // The opener and the keyboard outlast the test: a leftover opener would point at a
        // destroyed fixture, and a leftover responder would reach the next test.
        TextView::setLinkOpener({});
        platform::KeyboardDriver::shared().reset();
    }

    std::shared_ptr<TextView> makeTextView() {
        auto textView = screen.add<TextView>(Rect{0, 100, 300, 200});
        delegate = std::make_shared<JournalDelegate>(journal);
        textView->setDelegate(delegate);
        return textView;
    }

    // A point in the first line, `x` points into the text, in screen coordinates.
    Point firstLine(const std::shared_ptr<TextView>& textView, double x) {
        // Fragment rects are in content coordinates, so the view's top, 100 in makeTextView, is
        // added to y, while x needs nothing as the view starts at 0. This is right only while the
        // content is unscrolled, and front() needs at least one fragment.
        const Rect line = textView->lineFragmentRects().front();
        return {line.minX() + textView->textContainer().lineFragmentPadding + x, 100 + line.midY()};
    }

    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    TouchSynthesizer finger;
    std::vector<std::string> journal;
    std::vector<std::string> opened;
    std::shared_ptr<JournalDelegate> delegate;
};

TEST_F(TextViewTest, TypingAsksThenReportsSelectionAndChange) {
    auto textView = makeTextView();
    int posted = 0;
    auto observer = NotificationCenter::defaultCenter().addObserver(
        platform::UITextViewTextDidChangeNotification, nullptr, [&](const auto& notification) {
            EXPECT_EQ(std::any_cast<std::shared_ptr<TextView>>(notification.object), textView);
            ++posted;
        });
    // Text set by code is no edit: it posts no notification, and the journal below shows it made
    // no delegate call either.
    textView->setText("Hi");
    EXPECT_EQ(posted, 0);

    finger.tapView(textView);
    ASSERT_TRUE(textView->isEditing());
    EXPECT_TRUE(platform::KeyboardDriver::shared().isVisible());
    EXPECT_EQ(platform::KeyboardDriver::shared().responder(), textView);
    EXPECT_EQ(journal, (std::vector<std::string>{"shouldBegin", "didBegin"}));
    journal.clear();
    textView->insertText("!");
    textView->pressReturn();
    // The accepted insertion moves the caret from 2 to 3 and reports the selection before the
    // change. Return asks at 3 and is refused, so nothing follows it, the text stays and only one
    // notification is posted.
    EXPECT_EQ(journal, (std::vector<std::string>{"shouldChange 2,0 '!'", "didChangeSelection 3",
                                                 "didChange", "shouldChange 3,0 '\n'"}));
    EXPECT_EQ(textView->text(), "Hi!");
    EXPECT_EQ(posted, 1);

    // A tap while editing moves the caret.
    journal.clear();
    // One point into the line falls at the front of the first letter, so the caret goes to 0, and
    // the deletion below has nothing before it to remove.
    finger.tapAtPoint(firstLine(textView, 1));
    EXPECT_EQ(journal, std::vector<std::string>{"didChangeSelection 0"});
    textView->deleteBackward();
    EXPECT_EQ(textView->text(), "Hi!");
}

TEST_F(TextViewTest, LinkTapsAskTheDelegateBeforeTheOpenerHasThem) {
    auto textView = makeTextView();
    textView->setEditable(false);
    AttributedString text("Terms apply");
    TextAttributes link;
    link.link = URL::parse("https://example.com/terms");
    text.addAttributes(link, {0, 5});
    textView->setAttributedText(text);

    finger.tapAtPoint(firstLine(textView, 3));
    EXPECT_EQ(journal, std::vector<std::string>{"shouldInteract https://example.com/terms 0,5"});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});

    delegate->allowLinks = false;
    finger.tapAtPoint(firstLine(textView, 3));
    // Still the one address from the first tap, so the refused one never reached the opener.
    EXPECT_EQ(opened.size(), 1u);
    // Beside the link, and on a view that is not selectable, a tap does nothing.
    journal.clear();
    finger.tapAtPoint(firstLine(textView, 60));
    textView->setSelectable(false);
    finger.tapAtPoint(firstLine(textView, 3));
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(textView->isEditing());
}

TEST_F(TextViewTest, DataDetectorsTurnReadOnlyTextIntoLinks) {
    auto textView = makeTextView();
    textView->setText("Call +1 555 123 4567 or see www.example.org.");
    textView->setDataDetectorTypes(DataDetectorTypes::Link | DataDetectorTypes::PhoneNumber);
    // Detectors give no links while the text is editable; turning editing off is enough to get
    // them, without setting the text again.
    EXPECT_EQ(textView->links().size(), 0u);
    textView->setEditable(false);
    const auto links = textView->links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].second.absoluteString(), "tel:+15551234567");
    EXPECT_EQ(links[1].second.absoluteString(), "http://www.example.org");

    const double callWidth = TextMeasurer::sizeOfString("Call +1", textView->font()).width;
    // The tap lands one point before the end of "+1", inside the number that starts after "Call ".
    finger.tapAtPoint(firstLine(textView, callWidth - 1));
    EXPECT_EQ(opened, std::vector<std::string>{"tel:+15551234567"});
}

TEST(DataDetector, FindsLinksAndPhoneNumbers) {
    struct Case {
        std::string text;
        TextRange range;
        std::optional<std::string> url;
    };
    // Ranges count UTF-16 units, not bytes: in the fifth case the four-byte character takes two
    // units and the space one, so the number starts at 3. Punctuation around a match is left out,
    // except brackets that belong to a number, and five digits alone are not a phone number.
    const Case cases[] = {
        {"Visit https://example.com/a?b=1.", {6, 25}, "https://example.com/a?b=1"},
        {"(see www.example.org)", {5, 15}, "http://www.example.org"},
        {"mail me: a.b+c@example.co.uk!", {9, 19}, "mailto:a.b+c@example.co.uk"},
        {"Tel: (020) 7946-0958", {5, 15}, "tel:02079460958"},
        {"\xF0\x9F\x93\x9E +44 20 7946 0958", {3, 16}, "tel:+442079460958"},
        {"Room 12345 on floor 3", {}, std::nullopt},
        {"nothing here.", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto matches = DataDetector::matches(c.text, DataDetectorTypes::All);
        if (!c.url) {
            EXPECT_TRUE(matches.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(matches.size(), 1u) << c.text;
        EXPECT_EQ(matches[0].first, c.range) << c.text;
        EXPECT_EQ(matches[0].second.absoluteString(), *c.url) << c.text;
    }
    EXPECT_TRUE(
        DataDetector::matches("https://example.com 555 123 4567", DataDetectorTypes::None).empty());
}

TEST_F(TextViewTest, LaysOutInsideTheInsetAndPadding) {
    auto textView = makeTextView();
    textView->setTextContainerInset({16, 16, 16, 16});
    textView->textContainer().lineFragmentPadding = 0;
    textView->setFont(Font::systemFontOfSize(14));
    const std::string words = "one two three four five six seven eight nine ten eleven twelve "
                              "thirteen fourteen fifteen sixteen seventeen eighteen";
    textView->setText(words);
    // 268 is the width of 300 less the 16-point insets on both sides, with no padding; 32 below is
    // the top and bottom insets together, and the total height is rounded up to a whole point.
    const Size measured = TextMeasurer::sizeOfString(words, textView->font(), 268);
    EXPECT_EQ(textView->sizeThatFits({300, 0}), (Size{300, std::ceil(32 + measured.height)}));
    const auto fragments = textView->lineFragmentRects();
    ASSERT_GE(fragments.size(), 2u);
    EXPECT_EQ(fragments[0].origin, (Point{16, 16}));
    EXPECT_EQ(fragments[0].size.width, 268);
    EXPECT_EQ(fragments[1].minY(), fragments[0].maxY());

    textView->textContainer().maximumNumberOfLines = 1;
    EXPECT_EQ(textView->lineFragmentRects().size(), 1u);
    // Layout gives the scroll view the text's size; scrolling moves the text with the content.
    textView->setNeedsLayout();
    textView->layoutIfNeeded();
    EXPECT_EQ(textView->contentSize(), (Size{300, std::ceil(32 + textView->font().lineHeight())}));
    textView->setContentOffset({0, 10});
    // Fragments and the hit test use content coordinates, so an offset of 10 changes neither; (17,
    // 17) is one point inside the first line's corner.
    EXPECT_EQ(textView->lineFragmentRects().front().origin, (Point{16, 16}));
    EXPECT_EQ(textView->characterIndexAtPoint({17, 17}), 0u);

    // The view's font replaces the fonts of the runs.
    TextAttributes large;
    large.font = Font::systemFontOfSize(30);
    textView->setAttributedText(AttributedString("big", large));
    textView->setFont(Font::systemFontOfSize(10));
    EXPECT_EQ(textView->attributedText().attributesAtIndex(0).font, std::nullopt);
}

} // namespace

// Each edit scrolls the caret into view; in between, the member may scroll back through the text,
// and it stays where it was left, through later layout, until the next edit.
TEST_F(TextViewTest, AnEditScrollsToTheCaretAndTheMemberMayScrollAway) {
    auto textView = makeTextView();
    ASSERT_TRUE(textView->becomeFirstResponder());
    auto keyboard = TextInput::firstResponderInput();
    for (int line = 1; line <= 30; ++line)
        keyboard->insertText("line " + std::to_string(line) + "\n");
    textView->layoutIfNeeded();
    // Caret and bounds share the content's coordinates, with the bounds moving as the text
    // scrolls, so this holds only when the whole height of the caret is visible.
    const auto caretShows = [&] {
        const Rect caret = textView->caretRectForPosition(textView->selectedRange().end());
        return caret.minY() >= textView->bounds().minY() &&
               caret.maxY() <= textView->bounds().maxY();
    };
    EXPECT_TRUE(caretShows()) << textView->describe();

    // The selection stays at the end of the text, so the caret is now out of view; the forced
    // layout must not repeat the scroll that the last edit asked for.
    textView->setContentOffset({0, 0});
    textView->setNeedsLayout();
    textView->layoutIfNeeded();
    EXPECT_EQ(textView->contentOffset().y, 0) << "a layout took the text back to the caret";

    keyboard->insertText("and on");
    textView->layoutIfNeeded();
    EXPECT_TRUE(caretShows()) << textView->describe();
}
