/*
 * Checks how a text field begins, changes and ends editing, how it places its side view and clear
 * button, and how it scrolls a long line. The delegates, control-event targets and notification
 * observers set up by the fixture all append to one string journal, so its order shows who was
 * told first. Tests clear the journal just before the step they examine and then compare the whole
 * of it, which also catches entries that should not be there.
 */
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextFieldDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::AttributedString;
using platform::ControlEvents;
using platform::NotificationCenter;
using platform::NotificationObserver;
using platform::Rect;
using platform::TextAttributes;
using platform::TextField;
using platform::TextFieldDelegate;
using platform::TextFieldViewMode;
using platform::TextInput;
using platform::TextRange;
using platform::TouchSynthesizer;
using platform::View;

namespace {

// Writes every question, answer and event of a field into one journal, and answers as told.
class JournalDelegate : public TextFieldDelegate {
public:
    // Keeps a reference, not a copy, so the journal must outlive the delegate. The fixture
    // declares journal before delegates for that reason of order: members are destroyed in
    // reverse.
    explicit JournalDelegate(std::vector<std::string>& journal) : journal_(journal) {}

    bool textFieldShouldBeginEditing(const std::shared_ptr<TextField>&) override {
        journal_.push_back("shouldBegin");
        return shouldBegin;
    }
    void textFieldDidBeginEditing(const std::shared_ptr<TextField>&) override {
        journal_.push_back("didBegin");
    }
    bool textFieldShouldEndEditing(const std::shared_ptr<TextField>&) override {
        journal_.push_back("shouldEnd");
        return shouldEnd;
    }
    void textFieldDidEndEditing(const std::shared_ptr<TextField>&) override {
        journal_.push_back("didEnd");
    }
    bool textFieldShouldChangeCharactersInRangeReplacementString(
        const std::shared_ptr<TextField>&, TextRange range, const std::string& string) override {
        journal_.push_back("shouldChange " + std::to_string(range.location) + "," +
                           std::to_string(range.length) + " '" + string + "'");
        // Refuses a replacement holding an ASCII digit: 'ab' passes, '7' does not. A deletion
        // arrives as an empty string, holds no digit and is therefore allowed.
        return string.find_first_of("0123456789") == std::string::npos;
    }
    bool textFieldShouldClear(const std::shared_ptr<TextField>&) override {
        journal_.push_back("shouldClear");
        return true;
    }
    bool textFieldShouldReturn(const std::shared_ptr<TextField>&) override {
        journal_.push_back("shouldReturn");
        return true;
    }

    bool shouldBegin = true;
    bool shouldEnd = true;

private:
    std::vector<std::string>& journal_;
};

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        // The keyboard driver is shared by the whole process, so state left by an earlier test
        // could change which keyboard notifications this one sees.
        platform::KeyboardDriver::shared().reset();
        for (auto [notification, name] :
             {std::pair{platform::UIKeyboardWillShowNotification, "keyboard show"},
              std::pair{platform::UIKeyboardWillHideNotification, "keyboard hide"}}) {
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                notification, nullptr,
                [this, name = std::string(name)](const auto&) { journal.push_back(name); }));
        }
    }
    ~TextFieldTest() override { platform::KeyboardDriver::shared().reset(); }

    std::shared_ptr<TextField> makeField(const Rect& frame = {16, 100, 300, 44}) {
        auto field = screen.add<TextField>(frame);
        auto delegate = std::make_shared<JournalDelegate>(journal);
        // Gives the fixture its own reference, and fixes the index that delegateOf uses: the first
        // field made is 0, the second 1.
        delegates.push_back(delegate);
        field->setDelegate(delegate);
        for (auto [event, name] : {std::pair{ControlEvents::EditingDidBegin, "event begin"},
                                   std::pair{ControlEvents::EditingChanged, "event changed"},
                                   std::pair{ControlEvents::EditingDidEnd, "event end"}}) {
            field->addTarget(
                nullptr, name,
                [this, name = std::string(name)](const auto&) { journal.push_back(name); }, event);
        }
        for (auto [notification, name] :
             {std::pair{platform::UITextFieldTextDidBeginEditingNotification, "posted begin"},
              std::pair{platform::UITextFieldTextDidChangeNotification, "posted change"},
              std::pair{platform::UITextFieldTextDidEndEditingNotification, "posted end"}}) {
            // Observes this field alone as sender, unlike the keyboard observers above. With a
            // null sender and two fields, each posting would be written twice.
            observers.push_back(NotificationCenter::defaultCenter().addObserver(
                notification, field.get(),
                [this, name = std::string(name)](const auto&) { journal.push_back(name); }));
        }
        return field;
    }

    JournalDelegate& delegateOf(size_t index) { return *delegates[index]; }

    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    TouchSynthesizer finger;
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<JournalDelegate>> delegates;
    std::vector<std::shared_ptr<NotificationObserver>> observers;
};

TEST_F(TextFieldTest, EditingAsksAndTellsInThePlatformsOrder) {
    auto field = makeField();
    ASSERT_TRUE(finger.tapView(field));
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(TextInput::firstResponderInput(), field);
    // The delegate is asked, then told, before the control event and the notification go out; the
    // keyboard notification comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"shouldBegin", "didBegin", "event begin",
                                                 "posted begin", "keyboard show"}));

    journal.clear();
    // Insertion into the empty field gives range 0,0. Return adds no change entry of its own: it
    // asks the delegate and leaves the text alone.
    TextInput::firstResponderInput()->insertText("ab");
    field->pressReturn();
    field->resignFirstResponder();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"shouldChange 0,0 'ab'", "event changed", "posted change",
                                        "shouldReturn", "shouldEnd", "didEnd", "event end",
                                        "posted end", "keyboard hide"}));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_FALSE(field->isEditing());

    // Typing with nobody editing goes nowhere.
    EXPECT_EQ(TextInput::firstResponderInput(), nullptr);
    journal.clear();
    // Called on the field directly, past the first responder lookup, so the field itself has to
    // ignore it. Not even the delegate is asked.
    field->insertText("c");
    EXPECT_TRUE(journal.empty());
}

TEST_F(TextFieldTest, RefusedChangesLeaveTextAndSilence) {
    auto field = makeField();
    field->becomeFirstResponder();
    // The emoji is four bytes of UTF-8 but two UTF-16 units, so the caret now stands at 1 + 2 = 3
    // and the digit below is asked about at 3,0.
    field->insertText("a\xF0\x9F\x98\x80");
    journal.clear();
    field->insertText("7");
    EXPECT_EQ(journal, std::vector<std::string>{"shouldChange 3,0 '7'"});
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");

    // Ranges count UTF-16: the emoji is two units and one backspace.
    journal.clear();
    field->deleteBackward();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"shouldChange 1,2 ''", "event changed", "posted change"}));
    EXPECT_EQ(field->text(), "a");

    // A selection is replaced; text set in code asks and posts nothing.
    field->setSelectedTextRange(TextRange{0, 1});
    field->insertText("xy");
    EXPECT_EQ(field->text(), "xy");
    EXPECT_EQ(field->selectedTextRange(), (TextRange{2, 0}));
    journal.clear();
    field->setText("plain");
    EXPECT_TRUE(journal.empty());
    // Backspace at the start is still asked, with an empty range, and changes nothing.
    field->setSelectedTextRange(TextRange{0, 0});
    // The empty replacement holds no digit, so the delegate agrees; the missing change entries
    // come from there being nothing to delete, not from a refusal.
    field->deleteBackward();
    EXPECT_EQ(journal, std::vector<std::string>{"shouldChange 0,0 ''"});
    // Malformed UTF-8 is not typed.
    field->insertText("\xFF");
    EXPECT_EQ(field->text(), "plain");
}

TEST_F(TextFieldTest, DelegateCanKeepEditingFromBeginningOrEnding) {
    auto field = makeField();
    // Has to be set before the field asks. A refusal stops the sequence at its first question, so
    // no event or keyboard entry follows.
    delegateOf(0).shouldBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_EQ(journal, std::vector<std::string>{"shouldBegin"});
    EXPECT_FALSE(field->isEditing());

    delegateOf(0).shouldBegin = true;
    field->becomeFirstResponder();
    delegateOf(0).shouldEnd = false;
    journal.clear();
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_EQ(journal, std::vector<std::string>{"shouldEnd"});
    EXPECT_TRUE(field->isEditing());

    // Leaving the window ends editing whatever the delegate says.
    journal.clear();
    // shouldEnd is still false here. The journal starts at didEnd because removal does not put the
    // question, yet the rest of the closing sequence runs in its usual order.
    field->removeFromSuperview();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"didEnd", "event end", "posted end", "keyboard hide"}));
}

TEST_F(TextFieldTest, MovingBetweenFieldsKeepsTheKeyboardUp) {
    auto first = makeField({16, 100, 300, 44});
    auto second = makeField({16, 160, 300, 44});
    first->becomeFirstResponder();
    journal.clear();
    finger.tapView(second);
    // The first entry is the second field's question, put before the first field is asked to let
    // go. The next four close the first field and the last four open the second, with a new
    // keyboard show but no hide between them.
    EXPECT_EQ(journal, (std::vector<std::string>{"shouldBegin", "shouldEnd", "didEnd", "event end",
                                                 "posted end", "didBegin", "event begin",
                                                 "posted begin", "keyboard show"}));
    EXPECT_TRUE(second->isEditing());
    EXPECT_FALSE(first->isEditing());
    // A tap on the editing field changes nothing.
    journal.clear();
    finger.tapView(second);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TextFieldTest, SecureEntryShowsBulletsAndTheFirstEditReplacesEverything) {
    auto field = makeField();
    field->setSecureTextEntry(true);
    field->becomeFirstResponder();
    field->insertText("pass");
    EXPECT_EQ(field->text(), "pass");
    // The dump shows one bullet for each of the four characters, while text() still returns what
    // was typed.
    EXPECT_NE(platform::ScreenDump::dumpView(field).find("text=\"••••\" secure editing"),
              std::string::npos);
    field->resignFirstResponder();

    // Beginning again arms the replacement: the next edit covers the whole text, hence range 0,4
    // instead of an insertion at 4,0. It is spent after that one edit, so the 'y' is appended.
    field->becomeFirstResponder();
    journal.clear();
    field->insertText("x");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"shouldChange 0,4 'x'", "event changed", "posted change"}));
    field->insertText("y");
    EXPECT_EQ(field->text(), "xy");
    field->resignFirstResponder();
    field->becomeFirstResponder();
    // A backspace as the first edit counts too and empties the text, where an ordinary one would
    // leave 'x'.
    field->deleteBackward();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->canPerformActionWithSender("copy:", nullptr));
}

TEST_F(TextFieldTest, ClearButtonAndSideViewsFollowTheirModes) {
    auto field = makeField({0, 100, 300, 40});
    auto icon = std::make_shared<View>(Rect{0, 0, 30, 20});
    field->setLeftView(icon);
    field->setLeftViewMode(TextFieldViewMode::Always);
    field->setClearButtonMode(TextFieldViewMode::WhileEditing);
    field->setText("query");
    // Brings the icon's frame up to date. It is centred vertically, (40 - 20) / 2 = 10, and the
    // text begins after its width of 30, leaving 270.
    field->layoutIfNeeded();
    EXPECT_EQ(icon->frame(), (Rect{0, 10, 30, 20}));
    EXPECT_FALSE(field->isClearButtonVisible());
    EXPECT_EQ(field->textRectForBounds(field->bounds()), (Rect{30, 0, 270, 40}));

    field->becomeFirstResponder();
    // The WhileEditing button needs an editing field and some text; before this the text was there
    // but the field was idle.
    ASSERT_TRUE(field->isClearButtonVisible());
    const Rect clear = field->clearButtonRectForBounds(field->bounds());
    // Centred at (40 - 19) / 2 = 10.5 and 6 short of the right edge, since 275 + 19 = 294. The
    // text area ends where the button starts: 275 - 30 = 245.
    EXPECT_EQ(clear, (Rect{275, 10.5, 19, 19}));
    EXPECT_EQ(field->textRectForBounds(field->bounds()), (Rect{30, 0, 245, 40}));

    journal.clear();
    // The rectangle is in the field's coordinates and the tap in the screen's. The field sits at x
    // 0, y 100, so y alone is shifted.
    finger.tapAtPoint({clear.midX(), 100 + clear.midY()});
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(journal, (std::vector<std::string>{"shouldClear", "event changed", "posted change"}));
    EXPECT_FALSE(field->isClearButtonVisible());
}

// Typed past its width, a field scrolls its line sideways: the caret stays inside the text area,
// short of the clear button, through typing, moving to the start and deleting; once the text
// fits again it sits where its alignment puts it, and a field no longer edited shows its start.
TEST_F(TextFieldTest, ALongTextScrollsSidewaysToKeepTheCaretInView) {
    struct Case {
        const char* name;
        platform::TextFieldBorderStyle border;
        TextFieldViewMode clearButton;
        platform::TextAlignment alignment;
        bool secure;
    } cases[] = {
        {"plain", platform::TextFieldBorderStyle::None, TextFieldViewMode::Never,
         platform::TextAlignment::Left, false},
        {"rounded with a clear button", platform::TextFieldBorderStyle::RoundedRect,
         TextFieldViewMode::WhileEditing, platform::TextAlignment::Left, false},
        {"centred", platform::TextFieldBorderStyle::Line, TextFieldViewMode::Always,
         platform::TextAlignment::Center, false},
        {"right-aligned and secure", platform::TextFieldBorderStyle::Bezel,
         TextFieldViewMode::WhileEditing, platform::TextAlignment::Right, true},
    };
    // 49 ASCII characters, each one byte, one UTF-16 unit and one grapheme, so typed.size() serves
    // as a caret position and substr takes whole characters. There is no digit, which the delegate
    // would refuse.
    const std::string typed = "The quarterly allocation review moves to Thursday";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makeField({16, 100, 180, 36});
        field->setBorderStyle(c.border);
        field->setClearButtonMode(c.clearButton);
        field->setTextAlignment(c.alignment);
        field->setSecureTextEntry(c.secure);
        ASSERT_TRUE(finger.tapView(field));
        // The area is read anew on each call, because the clear button can come and go with the
        // text. selectedTextRange is dereferenced unchecked, so the field must have a selection,
        // as it does while editing.
        const auto caretInView = [&](const std::string& when) {
            const Rect area = field->editingRectForBounds(field->bounds());
            const Rect caret = field->caretRectForPosition(field->selectedTextRange()->end());
            EXPECT_GE(caret.minX(), area.minX() - 1e-9) << when;
            EXPECT_LE(caret.maxX(), area.maxX() + 1e-9) << when;
            if (field->isClearButtonVisible()) {
                EXPECT_LE(caret.maxX(), field->clearButtonRectForBounds(field->bounds()).minX())
                    << when;
            }
        };
        for (size_t i = 0; i < typed.size(); ++i) {
            TextInput::firstResponderInput()->insertText(typed.substr(i, 1));
            caretInView("typing " + std::to_string(i + 1));
        }
        const Rect area = field->editingRectForBounds(field->bounds());
        EXPECT_LT(field->textOffsetInRect(area), 0) << "the line did not scroll";

        TextInput::firstResponderInput()->moveCaret(TextInput::Direction::Left);
        EXPECT_EQ(field->selectedTextRange(), (TextRange{typed.size() - 1, 0}));
        caretInView("one to the left");
        field->setSelectedTextRange(TextRange{0, 0});
        caretInView("at the start");
        // While the text is wider than the area, alignment has no say: the centred and
        // right-aligned cases start at 0 here too.
        EXPECT_EQ(field->textOffsetInRect(area), 0);
        field->setSelectedTextRange(TextRange{typed.size(), 0});
        caretInView("back at the end");

        // Runs from 49 down to 5, which is 45 deletions, and leaves the 4 characters 'The '. The
        // secure case also loses one at a time, since its session was not restarted after the
        // typing.
        for (size_t left = typed.size(); left > 4; --left) {
            TextInput::firstResponderInput()->deleteBackward();
            caretInView("deleting to " + std::to_string(field->text().size()));
        }
        const Rect shortArea = field->editingRectForBounds(field->bounds());
        // Centred or right-aligned text that fits may start further in, so the offset is checked
        // as not negative rather than as 0.
        EXPECT_GE(field->textOffsetInRect(shortArea), 0) << "a short text stays scrolled";
        EXPECT_GE(field->caretRectForPosition(0).minX(), shortArea.minX());

        TextInput::firstResponderInput()->insertText(typed);
        field->resignFirstResponder();
        // Measured in the text area, not the editing area, because the session is over. The 4 + 49
        // = 53 characters are again too wide, so the start is shown whatever the alignment.
        EXPECT_EQ(field->textOffsetInRect(field->textRectForBounds(field->bounds())), 0);
    }
}

TEST_F(TextFieldTest, TypingIntoAttributedTextKeepsItsRuns) {
    auto field = makeField();
    AttributedString text("ab");
    TextAttributes bold;
    bold.bold = true;
    text.addAttributes(bold, {1, 1});
    field->setAttributedText(text);
    field->becomeFirstResponder();
    // The caret is at the end, after the bold 'b', and the new characters take on the attributes
    // of the one before them.
    field->insertText("cd");
    ASSERT_TRUE(field->attributedText());
    EXPECT_EQ(field->text(), "abcd");
    // An attribute that was not set reads as nullopt, which differs from false.
    EXPECT_EQ(field->attributedText()->attributesAtIndex(0).bold, std::nullopt);
    EXPECT_EQ(field->attributedText()->attributesAtIndex(3).bold, true);
    EXPECT_EQ(field->caretRectForPosition(0).origin.x, 0);
    EXPECT_GT(field->caretRectForPosition(4).origin.x, field->caretRectForPosition(2).origin.x);
}

} // namespace
