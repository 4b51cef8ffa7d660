/*
 * Holds the text field and the text view to the same rules for editing, Return, graphemes and
 * caret movement. Tests for both loop over the fixture's kinds table, build an input in a fresh
 * window and drive it through the common TextInput interface, with small helpers where caret and
 * text are read differently. One delegate serves both kinds and writes the same words for the same
 * moments, so a single expected journal fits either. Two further tests use text fields alone, for
 * keyboard requests made before a view is in a window.
 */
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TextFieldDelegate.h"
#include "Platform/UI/TextView.h"
#include "Platform/UI/TextViewDelegate.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"
#include "tests/Platform/UI/ControllerJournal.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::KeyboardDriver;
using platform::NavigationController;
using platform::Rect;
using platform::TextField;
using platform::TextInput;
using platform::TextView;
using platform::View;
using uitest::Journal;

namespace {

// Answers both kinds of input, writes what it is asked and refuses to end when told to.
class InputDelegate : public platform::TextFieldDelegate, public platform::TextViewDelegate {
public:
    explicit InputDelegate(Journal& journal) : journal_(journal) {}

    void textFieldDidBeginEditing(const std::shared_ptr<TextField>&) override { log("didBegin"); }
    bool textFieldShouldEndEditing(const std::shared_ptr<TextField>&) override {
        log("shouldEnd");
        return shouldEnd;
    }
    void textFieldDidEndEditing(const std::shared_ptr<TextField>&) override { log("didEnd"); }
    bool textFieldShouldReturn(const std::shared_ptr<TextField>&) override {
        log("shouldReturn");
        return true;
    }

    void textViewDidBeginEditing(const std::shared_ptr<TextView>&) override { log("didBegin"); }
    bool textViewShouldEndEditing(const std::shared_ptr<TextView>&) override {
        log("shouldEnd");
        return shouldEnd;
    }
    void textViewDidEndEditing(const std::shared_ptr<TextView>&) override { log("didEnd"); }
    bool textViewShouldChangeTextInRangeReplacementText(const std::shared_ptr<TextView>&,
                                                        platform::TextRange,
                                                        const std::string& text) override {
        // For a text view, Return arrives as a proposed newline. Logging it under the field's word
        // lets both kinds share one expectation; other replacements pass unrecorded.
        if (text == "\n") log("shouldReturn");
        return true;
    }

    bool shouldEnd = true;

private:
    void log(const std::string& entry) { journal_.push_back(entry); }

    Journal& journal_;
};

// One input of either kind in a visible window, with the delegate above.
struct Input {
    // Both pointers refer to the same object: view serves responder calls and geometry, input the
    // editing calls, which spares the tests from casting.
    std::shared_ptr<View> view;
    std::shared_ptr<TextInput> input;
};

Input makeField(qvtest::ScreenWindow& screen, const std::shared_ptr<InputDelegate>& delegate) {
    auto field = screen.add<TextField>({16, 100, 300, 44});
    field->setDelegate(delegate);
    return {field, field};
}

Input makeTextView(qvtest::ScreenWindow& screen, const std::shared_ptr<InputDelegate>& delegate) {
    auto textView = screen.add<TextView>({16, 200, 300, 120});
    textView->setDelegate(delegate);
    return {textView, textView};
}

// Where the caret of either kind is, its text, and the caret's rectangle in the window.
size_t caretOf(const Input& input) {
    // A field without a selection counts as having a default range. The static cast below relies
    // on the Input having come from one of the two makers: what is not a field is a text view.
    if (auto field = std::dynamic_pointer_cast<TextField>(input.view))
        return field->selectedTextRange().value_or(platform::TextRange{}).end();
    return std::static_pointer_cast<TextView>(input.view)->selectedRange().end();
}

std::string textOf(const Input& input) {
    if (auto field = std::dynamic_pointer_cast<TextField>(input.view)) return field->text();
    return std::static_pointer_cast<TextView>(input.view)->text();
}

Rect caretInWindow(const Input& input, size_t position) {
    Rect caret;
    if (auto field = std::dynamic_pointer_cast<TextField>(input.view))
        caret = field->caretRectForPosition(position);
    else
        caret = std::static_pointer_cast<TextView>(input.view)->caretRectForPosition(position);
    // A null target means window coordinates, the ones a synthesized tap takes.
    return input.view->convertRectToView(caret, nullptr);
}

using InputMaker =
    std::function<Input(qvtest::ScreenWindow&, const std::shared_ptr<InputDelegate>&)>;

class TextInputTest : public testing::Test {
protected:
    TextInputTest() { KeyboardDriver::shared().reset(); }
    ~TextInputTest() override {
        // Runs what is still queued on the main loop while journal and delegate exist, and before
        // the shared driver is reset, so that it does not spill into the next test.
        EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
        KeyboardDriver::shared().reset();
    }

    Journal journal;
    // Relies on journal being declared above it, since members are initialised in that order.
    std::shared_ptr<InputDelegate> delegate = std::make_shared<InputDelegate>(journal);
    const std::vector<std::pair<const char*, InputMaker>> kinds = {{"text field", makeField},
                                                                   {"text view", makeTextView}};
};

} // namespace

TEST_F(TextInputTest, ReturnOnEmptyTextReachesNobodyWhileTheKeyEnablesItselfAutomatically) {
    struct Case {
        const char* name;
        bool automatic;
        const char* text;
        bool asked;
    } cases[] = {
        {"automatic, empty", true, "", false},
        {"automatic, with text", true, "ann", true},
        {"always on, empty", false, "", true},
    };
    for (const auto& [kind, make] : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.name);
            // A fresh window for each case, so text from the one before cannot fill an input that
            // should be empty.
            qvtest::ScreenWindow screen;
            Input input = make(screen, delegate);
            input.input->setEnablesReturnKeyAutomatically(c.automatic);
            EXPECT_EQ(input.input->textInputTraits().enablesReturnKeyAutomatically, c.automatic);
            ASSERT_TRUE(input.view->becomeFirstResponder());
            // An empty string leaves the input empty, the state that two of the cases need.
            input.input->insertText(c.text);
            journal.clear();
            input.input->pressReturn();
            EXPECT_EQ(journal, c.asked ? Journal{"shouldReturn"} : Journal{});
        }
    }
}

TEST_F(TextInputTest, BothInputsEndEditingInTheSameOrderAndOnlyWhenAllowed) {
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        qvtest::ScreenWindow screen;
        Input input = make(screen, delegate);
        ASSERT_TRUE(input.view->becomeFirstResponder());
        EXPECT_TRUE(KeyboardDriver::shared().isVisible());

        // A refusal must leave the session and the keyboard as they were, and the journal must
        // stop at the question, without didEnd.
        delegate->shouldEnd = false;
        journal.clear();
        EXPECT_FALSE(input.view->resignFirstResponder());
        EXPECT_EQ(journal, Journal{"shouldEnd"});
        EXPECT_TRUE(input.input->isEditing());
        EXPECT_TRUE(KeyboardDriver::shared().isVisible());

        delegate->shouldEnd = true;
        journal.clear();
        EXPECT_TRUE(input.view->resignFirstResponder());
        EXPECT_EQ(journal, (Journal{"shouldEnd", "didEnd"}));
        EXPECT_FALSE(input.input->isEditing());
        EXPECT_FALSE(KeyboardDriver::shared().isVisible());

        // Leaving the window ends the session without asking, even when ending is refused.
        delegate->shouldEnd = false;
        ASSERT_TRUE(input.view->becomeFirstResponder());
        journal.clear();
        // input.view still owns the view after it leaves its parent, so its state can be checked
        // below.
        input.view->removeFromSuperview();
        EXPECT_EQ(journal, Journal{"didEnd"});
        EXPECT_FALSE(input.input->isEditing());
        EXPECT_FALSE(KeyboardDriver::shared().isVisible());
        // The delegate outlives this round and is used again for the next kind.
        delegate->shouldEnd = true;
    }
}

namespace {

// A page that asks for the keyboard before its view is in a window, as the e-mail, password and
// name pages do.
class KeyboardPage : public uitest::RecordingController {
public:
    // Both moments come before the page's view is in a window, so neither request can be granted
    // on the spot.
    enum class Asks { InViewDidLoad, InViewWillAppear };

    KeyboardPage(Asks asks, Journal& journal) : RecordingController("page", journal), asks_(asks) {}

    void viewDidLoad() override {
        RecordingController::viewDidLoad();
        field = std::make_shared<TextField>(Rect{16, 100, 300, 44});
        view()->addSubview(field);
        if (asks_ == Asks::InViewDidLoad) answer = field->becomeFirstResponder();
    }
    void viewWillAppear(bool animated) override {
        RecordingController::viewWillAppear(animated);
        if (asks_ == Asks::InViewWillAppear) answer = field->becomeFirstResponder();
    }
    void viewDidAppear(bool animated) override {
        RecordingController::viewDidAppear(animated);
        // Records the state at the moment of appearing, which tells editing that had started by
        // then from editing that starts afterwards.
        log(field->isFirstResponder() ? "field editing" : "field idle");
    }

    std::shared_ptr<TextField> field;
    // Starts as true so that a page whose chosen callback did not run fails the check for false.
    bool answer = true;

private:
    Asks asks_;
};

} // namespace

TEST_F(TextInputTest, APageAskingForTheKeyboardBeforeItIsShownGetsItWithThePush) {
    for (auto asks : {KeyboardPage::Asks::InViewDidLoad, KeyboardPage::Asks::InViewWillAppear}) {
        for (bool animated : {false, true}) {
            SCOPED_TRACE(std::string(asks == KeyboardPage::Asks::InViewDidLoad ? "viewDidLoad"
                                                                               : "viewWillAppear") +
                         (animated ? ", animated" : ""));
            // The driver is shared, so each of the four rounds must start with the keyboard state
            // of the last one gone.
            KeyboardDriver::shared().reset();
            auto window = std::make_shared<platform::Window>(Rect{0, 0, 375, 667});
            auto root = std::make_shared<uitest::RecordingController>("root", journal);
            auto navigation = NavigationController::createWithRootViewController(root);
            window->setRootViewController(navigation);
            window->makeKeyAndVisible();
            auto page = std::make_shared<KeyboardPage>(asks, journal);
            journal.clear();

            navigation->pushViewController(page, animated);
            // Lets an animated push run to its end before anything is checked.
            EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
            // The page was told false when it asked, yet its field is first responder by now: the
            // request was kept and granted once the view was in the window.
            EXPECT_FALSE(page->answer);
            EXPECT_TRUE(page->field->isFirstResponder());
            EXPECT_TRUE(page->field->isEditing());
            EXPECT_TRUE(KeyboardDriver::shared().isVisible());
            EXPECT_EQ(KeyboardDriver::shared().responder(), page->field);
            EXPECT_EQ(journal.back(), "page.field editing");
            window->setHidden(true);
        }
    }
}

TEST_F(TextInputTest, AKeptRequestGivesWayToALaterOneAndToResigning) {
    qvtest::ScreenWindow screen;
    auto container = std::make_shared<View>(Rect{0, 0, 375, 300});
    auto first = std::make_shared<TextField>(Rect{16, 20, 300, 44});
    auto second = std::make_shared<TextField>(Rect{16, 80, 300, 44});
    container->addSubview(first);
    container->addSubview(second);

    // The container has no window yet, so both calls return false. One request is kept at a time:
    // the second replaces the first, and adding the container to the screen grants it to second
    // alone.
    EXPECT_FALSE(first->becomeFirstResponder());
    EXPECT_FALSE(second->becomeFirstResponder());
    screen.root->addSubview(container);
    EXPECT_TRUE(second->isFirstResponder());
    EXPECT_FALSE(first->isFirstResponder());

    container->removeFromSuperview();
    // Out of the window again, first asks and then resigns. Resigning returns true although the
    // field was not first responder, and it withdraws the kept request.
    EXPECT_FALSE(first->becomeFirstResponder());
    EXPECT_TRUE(first->resignFirstResponder());
    screen.root->addSubview(container);
    EXPECT_FALSE(first->isFirstResponder());
    // The keyboard staying down also shows that second, which was editing before the removal, does
    // not take it back.
    EXPECT_FALSE(KeyboardDriver::shared().isVisible());

    // A disabled field's request is turned down and not kept, so enabling it afterwards and adding
    // it to the window brings nothing.
    auto disabled = std::make_shared<TextField>(Rect{16, 140, 300, 44});
    disabled->setEnabled(false);
    EXPECT_FALSE(disabled->becomeFirstResponder());
    disabled->setEnabled(true);
    screen.root->addSubview(disabled);
    EXPECT_FALSE(disabled->isFirstResponder());
}

// A window shown over the screen, such as a snack bar's, takes the key but not the keyboard:
// typing goes on into the input the keyboard came up for, and stops once it resigns.
TEST_F(TextInputTest, TheKeyboardTypesIntoItsInputWhileAnotherWindowIsKey) {
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        qvtest::ScreenWindow screen;
        Input input = make(screen, delegate);
        ASSERT_TRUE(input.view->becomeFirstResponder());
        auto snack = std::make_shared<platform::Window>(Rect{0, 0, 375, 64});
        snack->setWindowLevel(1001);
        // The new window becomes key but has no input of its own, so the lookup below must still
        // lead to the input underneath.
        snack->makeKeyAndVisible();
        ASSERT_EQ(TextInput::firstResponderInput(), input.input);
        TextInput::firstResponderInput()->insertText("typed");
        EXPECT_TRUE(input.input->hasText());
        ASSERT_TRUE(input.view->resignFirstResponder());
        EXPECT_EQ(TextInput::firstResponderInput(), nullptr);
        snack->setHidden(true);
    }
}

// Backspace and the arrow keys take whole graphemes: a joined emoji sequence, a flag, a skin tone
// or a letter with its marks goes at once, never in part.
TEST_F(TextInputTest, BackspaceAndTheArrowKeysTakeWholeGraphemes) {
    // Each entry is one grapheme made of several code points, with differing UTF-16 lengths: the
    // family has three surrogate pairs and two joiners, 3 * 2 + 2 = 8 units, the keycap 3.
    const std::pair<const char*, const char*> graphemes[] = {
        {"joined family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        {"flag", "\U0001F1EB\U0001F1F7"},
        {"skin tone", "\U0001F44D\U0001F3FD"},
        {"joined with a skin tone", "\U0001F469\U0001F3FD\u200D\U0001F4BB"},
        {"combining marks", "e\u0301\u0323"},
        {"keycap", "1\uFE0F\u20E3"},
    };
    for (const auto& [kind, make] : kinds) {
        for (const auto& [name, grapheme] : graphemes) {
            SCOPED_TRACE(std::string(kind) + ": " + name);
            qvtest::ScreenWindow screen;
            Input input = make(screen, delegate);
            ASSERT_TRUE(input.view->becomeFirstResponder());
            auto keyboard = TextInput::firstResponderInput();
            ASSERT_EQ(keyboard, input.input);
            // With the family the text has 2 + 8 + 1 = 11 units. One step left passes 'c' to 10,
            // the next passes the whole grapheme to 2; stepping by code unit or code point would
            // stop above 2.
            keyboard->insertText(std::string("ab") + grapheme + "c");
            keyboard->moveCaret(TextInput::Direction::Left);
            keyboard->moveCaret(TextInput::Direction::Left);
            EXPECT_EQ(caretOf(input), 2u) << "the caret stopped inside it";
            keyboard->moveCaret(TextInput::Direction::Right);
            keyboard->deleteBackward();
            EXPECT_EQ(textOf(input), "abc");
            // Taking 'b' now shows that the caret was left at 2, right where the removed grapheme
            // began.
            keyboard->deleteBackward();
            EXPECT_EQ(textOf(input), "ac");
        }
    }
}

// In right-to-left text the caret moves on screen: the right arrow goes back towards the start of
// the text, which stands at the right; and a tap puts the caret where it fell.
TEST_F(TextInputTest, InRightToLeftTextTheCaretMovesOnScreenAndGoesWhereTapped) {
    const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD";
    const size_t end = 9;
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        qvtest::ScreenWindow screen;
        Input input = make(screen, delegate);
        ASSERT_TRUE(input.view->becomeFirstResponder());
        auto keyboard = TextInput::firstResponderInput();
        keyboard->insertText(hebrew);
        ASSERT_EQ(caretOf(input), end);
        // Position 0 is at the right and the end at the left, the premise of the arrow checks that
        // follow.
        EXPECT_LT(caretInWindow(input, end).minX(), caretInWindow(input, 0).minX())
            << "the text's end is not on its left";
        keyboard->moveCaret(TextInput::Direction::Left);
        EXPECT_EQ(caretOf(input), end) << "the left arrow went past the text's left end";
        // Rightwards on the screen is backwards in the text: 9 to 8 to 7. The left arrow then adds
        // one again, to 8.
        keyboard->moveCaret(TextInput::Direction::Right);
        keyboard->moveCaret(TextInput::Direction::Right);
        EXPECT_EQ(caretOf(input), end - 2);
        keyboard->moveCaret(TextInput::Direction::Left);
        EXPECT_EQ(caretOf(input), end - 1);

        platform::TouchSynthesizer finger;
        const Rect start = caretInWindow(input, 0);
        // Two points in from the right edge falls on the first letter, still nearer to position 0
        // than to 1.
        ASSERT_TRUE(finger.tapAtPoint({start.minX() - 2, start.midY()}));
        EXPECT_EQ(caretOf(input), 0u) << "a tap at the right end of the text";
        const Rect third = caretInWindow(input, 3);
        // Position 3 lies between the third letter on its right and the fourth on its left. One
        // point to the right is inside the third letter, next to its left edge, so the nearest
        // position is 3.
        ASSERT_TRUE(finger.tapAtPoint({third.minX() + 1, third.midY()}));
        EXPECT_EQ(caretOf(input), 3u) << "a tap beside the caret position after the third letter";
        const Rect last = caretInWindow(input, end);
        ASSERT_TRUE(finger.tapAtPoint({last.minX() + 2, last.midY()}));
        EXPECT_EQ(caretOf(input), end) << "a tap at the left end of the text";
    }
}

// On a line mixing directions the right arrow walks the caret across the screen from the left end
// to the right end, never back, while its place in the text jumps at each change of direction.
TEST_F(TextInputTest, OnAMixedLineTheRightArrowWalksTheCaretAcrossTheScreen) {
    // 13 units up to the Hebrew word, 4 Hebrew letters and 9 units after it make 26, the end
    // position checked last. The Hebrew lies between offsets 13 and 17.
    const std::string mixed = "Meeting with \u05DE\u05D9\u05DB\u05DC at 10:30";
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        qvtest::ScreenWindow screen;
        Input input = make(screen, delegate);
        ASSERT_TRUE(input.view->becomeFirstResponder());
        auto keyboard = TextInput::firstResponderInput();
        keyboard->insertText(mixed);
        // Reaches the start by the arrow itself, not by setting the selection. The limit of 64 is
        // well above 26 and ends the loop if the caret gets stuck.
        for (size_t i = 0; i < 64 && caretOf(input) > 0; ++i)
            keyboard->moveCaret(TextInput::Direction::Left);
        ASSERT_EQ(caretOf(input), 0u) << "the left arrow did not reach the start";
        double x = caretInWindow(input, 0).minX();
        bool wentBackInText = false;
        for (size_t step = 0; step < 64; ++step) {
            const size_t before = caretOf(input);
            keyboard->moveCaret(TextInput::Direction::Right);
            const size_t after = caretOf(input);
            // An unchanged position means the arrow can go no further, which ends the walk before
            // the limit.
            if (after == before) break;
            // Inside the Hebrew word a step to the right lowers the offset, so a walk in screen
            // order has to show at least one such step.
            wentBackInText = wentBackInText || after < before;
            const double moved = caretInWindow(input, after).minX();
            // Equal x passes, as two text positions can share one place where the direction
            // changes; the 0.01 allows for rounding.
            EXPECT_GE(moved, x - 0.01) << "from " << before << " to " << after;
            x = moved;
        }
        EXPECT_EQ(caretOf(input), 26u) << "the right arrow stopped short of the end";
        EXPECT_TRUE(wentBackInText) << "the Hebrew word was walked in the text's order";
    }
}
