/*
 * Exercises the text inputs: a block of captioned fields that passes the keyboard on at return, a
 * single field with its caption and show-password button, and a text view with a placeholder. The
 * collection fixture builds three titled rows in a visible key window, and a recording delegate
 * logs callbacks as strings so that tests can check their order and number. Typing is simulated
 * with insertText and deleteBackward, where a newline stands for the return key. Tests that move
 * focus first put their views in a key window.
 */
#include "Classes/Presentation/CommonViews/TextInputs/QVTextField.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollection.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextFieldCollectionDelegate.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/ControlEvents.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextInputTraits.h"
#include "Platform/UI/Window.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Logs the callbacks in one shared list, so block events and row events can be compared in order.
// A test decides through allowReturn whether the return key is accepted.
class RecordingCollectionDelegate final : public QVTextFieldCollectionDelegate {
public:
    bool allowReturn = true;
    std::vector<std::string> events;

    void textFieldCollectionDidBeginEditing(QVTextFieldCollection&) override {
        events.push_back("collection begin");
    }
    void textFieldCollectionDidEndEditing(QVTextFieldCollection&) override {
        events.push_back("collection end");
    }
    void textFieldDidBeginEditing(const std::shared_ptr<platform::TextField>&) override {
        events.push_back("row begin");
    }
    bool textFieldShouldReturn(const std::shared_ptr<platform::TextField>&) override {
        events.push_back("return");
        return allowReturn;
    }
};

class TextFieldCollectionTest : public testing::Test {
protected:
    TextFieldCollectionTest() {
        window->setRootView(root);
        root->addSubview(collection);
        window->makeKeyAndVisible();
        collection->delegate = delegate;
        for (const char* title : {"First name", "Last name", "Firm"}) {
            collection->addNewTextField()->setTitle(std::string(title));
        }
        // The tests read frames and caption widths straight away, so layout is forced once all
        // three rows have their titles.
        collection->setNeedsLayout();
        window->layoutIfNeeded();
    }
    // Undoes makeKeyAndVisible, so the window does not stay visible after the test.
    ~TextFieldCollectionTest() override { window->setHidden(true); }

    // Looks the row up in the current list on each call, so after a removal the same index means a
    // different field.
    std::shared_ptr<QVTextField> row(size_t index) { return collection->textFields()[index]; }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::View> root = std::make_shared<platform::View>();
    std::shared_ptr<QVTextFieldCollection> collection =
        QVTextFieldCollection::create({16, 100, 343, 135});
    // The fixture's own reference keeps the delegate alive for the whole test, however the
    // collection holds it.
    std::shared_ptr<RecordingCollectionDelegate> delegate =
        std::make_shared<RecordingCollectionDelegate>();
};

} // namespace

TEST_F(TextFieldCollectionTest, LaysOutRowsWithLinesBetweenAndOneCaptionWidth) {
    // Each row takes 45 points: 44 for the field and one for the line. Rows therefore start at 0,
    // 45 and 90, and the block is 135 high.
    EXPECT_EQ(collection->sizeThatFits({343, 0}).height, 45 * 3);
    // The return key depends on position: the last row gets Done and the rows before it get Next.
    const std::vector<platform::ReturnKeyType> keys = {platform::ReturnKeyType::Next,
                                                       platform::ReturnKeyType::Next,
                                                       platform::ReturnKeyType::Done};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(row(i)->frame(), (platform::Rect{0, 45.0 * static_cast<double>(i), 343, 44}));
        EXPECT_EQ(row(i)->textInputTraits().returnKeyType, keys[i]);
        // Captions of different lengths share one width, so the text of all rows starts at the
        // same x.
        EXPECT_EQ(row(i)->titleAreaWidth(), row(0)->titleAreaWidth());
    }
    EXPECT_GE(row(0)->titleAreaWidth(), QVTextField::kMinimumTitleWidth);
    // The text starts 32 points past the caption width, against 16 in a field that has no caption.
    EXPECT_EQ(row(0)->textRectForBounds(row(0)->bounds()).origin.x, row(0)->titleAreaWidth() + 32);
    EXPECT_EQ(collection->allValues().size(), 3u);
}

TEST_F(TextFieldCollectionTest, ReturnWalksTheRowsAndTheLastEndsEditingOnce) {
    ASSERT_TRUE(collection->becomeFirstResponder());
    EXPECT_TRUE(row(0)->isFirstResponder());
    // The newline is treated as a return: the delegate is asked first, and if it agrees the focus
    // moves to the next row. After the third row there is none, so editing ends.
    row(0)->insertText("\n");
    EXPECT_TRUE(row(1)->isFirstResponder());
    row(1)->insertText("\n");
    EXPECT_TRUE(row(2)->isFirstResponder());
    row(2)->insertText("\n");
    EXPECT_FALSE(row(2)->isFirstResponder());
    // Counts in the live list, so the same helper serves again after more editing below.
    const auto count = [&](const std::string& event) {
        return std::count(delegate->events.begin(), delegate->events.end(), event);
    };
    EXPECT_EQ(delegate->events.front(), "collection begin");
    EXPECT_EQ(count("collection begin"), 1);
    // Three row begins stand against one begin and one end for the block, since moving between its
    // rows does not count as leaving it.
    EXPECT_EQ(count("row begin"), 3);
    EXPECT_EQ(count("collection end"), 1);
    EXPECT_EQ(delegate->events.back(), "collection end");

    // The keyboard coming back from outside the block begins it again; a tap from row to row
    // does not.
    ASSERT_TRUE(row(1)->becomeFirstResponder());
    ASSERT_TRUE(row(2)->becomeFirstResponder());
    // The list is not cleared, so the totals run on from the first pass: 1 + 1 block begins here
    // and 3 + 2 row begins below.
    EXPECT_EQ(count("collection begin"), 2);
    EXPECT_EQ(count("row begin"), 5);
}

TEST_F(TextFieldCollectionTest, ADelegateRefusingReturnKeepsTheKeyboardOnTheRow) {
    ASSERT_TRUE(collection->becomeFirstResponder());
    delegate->allowReturn = false;
    row(0)->insertText("\n");
    EXPECT_TRUE(row(0)->isFirstResponder());

    // This is the row that has the keyboard. The local pointer keeps the field alive after the
    // collection drops it.
    auto removed = row(0);
    collection->removeTextField(removed);
    // With the focused row gone from the list there is no position to move on from, so the row
    // that is now first must not receive the keyboard.
    collection->focusNextTextField();
    EXPECT_EQ(collection->textFields().size(), 2u);
    EXPECT_FALSE(row(0)->isFirstResponder());
}

TEST(TextField, CaptionsTextAndTheShowPasswordButton) {
    // Only geometry and state are checked here, so the field needs no window.
    auto field = QVTextField::create({0, 0, 343, 44});
    EXPECT_EQ(field->textRectForBounds(field->bounds()).origin.x, 16);
    field->setTitle(std::string(200, 'W'));
    // Two hundred wide letters would fill the field, so the caption is capped at 343 - 120 = 223
    // and 120 points remain for the rest.
    EXPECT_EQ(field->titleAreaWidth(), 343 - 120);
    field->setTitle(std::string("E"));
    // A single letter still gets 52 points. A width set explicitly, as below, then replaces the
    // one that comes from the title.
    EXPECT_EQ(field->titleAreaWidth(), 52);
    field->setTitleAreaWidth(70);
    EXPECT_EQ(field->titleAreaWidth(), 70);

    field->setSecureTextEntry(true);
    EXPECT_EQ(field->rightView(), field->showPasswordButton());
    field->shouldHideCaret = true;
    // An empty rectangle leaves no caret to draw, even though the position itself is valid.
    EXPECT_EQ(field->caretRectForPosition(0), platform::Rect{});
    field->disableActions = true;
    EXPECT_FALSE(field->canPerformActionWithSender("paste:", nullptr));

    // The event is sent straight to the button, so no touch or window is needed. It switches the
    // field to readable text, and an alpha of 0.5 marks that state.
    field->showPasswordButton()->sendActionsForControlEvents(
        platform::ControlEvents::TouchUpInside);
    EXPECT_FALSE(field->isSecureTextEntry());
    EXPECT_EQ(field->showPasswordButton()->alpha(), 0.5);
}

TEST(TextField, TheShowPasswordButtonFollowsTheSecureText) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto root = std::make_shared<platform::View>();
    window->setRootView(root);
    window->makeKeyAndVisible();
    auto field = QVTextField::create({0, 0, 343, 44});
    root->addSubview(field);
    field->setSecureTextEntry(true);
    // The ASSERT stops the test if focus fails, as the typing below is meant for a field being
    // edited.
    ASSERT_TRUE(field->becomeFirstResponder());
    // While the entry is secure the button follows the text: hidden when empty, shown after one
    // character, hidden again once that is deleted.
    EXPECT_TRUE(field->showPasswordButton()->isHidden());
    field->insertText("a");
    EXPECT_FALSE(field->showPasswordButton()->isHidden());
    field->deleteBackward();
    EXPECT_TRUE(field->showPasswordButton()->isHidden());

    field->insertText("secret");
    field->showPasswordButton()->sendActionsForControlEvents(
        platform::ControlEvents::TouchUpInside);
    EXPECT_FALSE(field->isSecureTextEntry());
    EXPECT_EQ(field->showPasswordButton()->alpha(), 0.5);
    // Six deletions remove the six letters of "secret". The field is empty again, but the button
    // stays because the entry is no longer secure, which leaves a way back to hidden text.
    for (int i = 0; i < 6; ++i)
        field->deleteBackward();
    EXPECT_FALSE(field->showPasswordButton()->isHidden());
    window->setHidden(true);
}

TEST(TextView, ShowsItsPlaceholderOnlyWhileEmpty) {
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    auto root = std::make_shared<platform::View>();
    window->setRootView(root);
    window->makeKeyAndVisible();
    auto view = std::make_shared<QVTextView>(platform::Rect{0, 0, 300, 120});
    // A second view that is never edited shows that typing in one view leaves the placeholder of
    // the other alone.
    auto other = std::make_shared<QVTextView>(platform::Rect{0, 200, 300, 120});
    root->addSubview(view);
    root->addSubview(other);
    view->setPlaceholder("Write a message");
    view->layoutIfNeeded();
    const platform::Rect placeholder = view->placeholderLabel()->frame();
    EXPECT_EQ(placeholder.origin, (platform::Point{16, 16}));
    // The placeholder keeps 16 points free on both sides, so 300 - 32 = 268 points remain.
    EXPECT_EQ(placeholder.size.width, 300 - 32);
    EXPECT_GT(placeholder.size.height, 0);
    // With zero padding the text container adds no side space of its own to the lines.
    EXPECT_EQ(view->textContainer().lineFragmentPadding, 0);

    // Text set in code and text typed by the user are checked separately, as both have to update
    // the placeholder.
    view->setText("Hello");
    EXPECT_TRUE(view->placeholderLabel()->isHidden());
    view->setText("");
    EXPECT_FALSE(view->placeholderLabel()->isHidden());

    ASSERT_TRUE(view->becomeFirstResponder());
    view->insertText("H");
    EXPECT_TRUE(view->placeholderLabel()->isHidden());
    EXPECT_FALSE(other->placeholderLabel()->isHidden());
    view->deleteBackward();
    EXPECT_FALSE(view->placeholderLabel()->isHidden());

    view->setFont(platform::Font::systemFontOfSize(20));
    EXPECT_EQ(view->placeholderLabel()->font(), platform::Font::systemFontOfSize(20));
    window->setHidden(true);
}
