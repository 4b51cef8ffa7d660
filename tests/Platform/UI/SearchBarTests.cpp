/*
 * Exercises a SearchBar on a test screen with synthetic taps and with text typed through the
 * current first responder. The delegate records most calls in a journal and ends the editing
 * itself on search and cancel, so the journal shows how the bar's field, its buttons and the
 * delegate take turns. The second half of the test relies on the bar having given up focus in the
 * first.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/SearchBar.h"
#include "Platform/UI/SearchBarDelegate.h"
#include "Platform/UI/TextField.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Rect;
using platform::SearchBar;
using platform::SearchBarDelegate;
using platform::TextInput;
using platform::TextRange;
using platform::TouchSynthesizer;

namespace {

class JournalDelegate : public SearchBarDelegate {
public:
    bool searchBarShouldBeginEditing(const std::shared_ptr<SearchBar>&) override {
        journal.push_back("shouldBegin");
        return true;
    }
    void searchBarTextDidBeginEditing(const std::shared_ptr<SearchBar>&) override {
        journal.push_back("didBegin");
    }
    void searchBarTextDidEndEditing(const std::shared_ptr<SearchBar>&) override {
        journal.push_back("didEnd");
    }
    bool searchBarShouldChangeTextInRangeReplacementText(const std::shared_ptr<SearchBar>&,
                                                         TextRange,
                                                         const std::string& text) override {
        // Refuses the whole replacement if it contains a star, and leaves no journal entry: "ann*"
        // adds nothing, not even "ann".
        return text.find('*') == std::string::npos;
    }
    void searchBarTextDidChange(const std::shared_ptr<SearchBar>&,
                                const std::string& searchText) override {
        journal.push_back("textDidChange " + searchText);
    }
    void searchBarSearchButtonClicked(const std::shared_ptr<SearchBar>& searchBar) override {
        journal.push_back("search");
        // Editing ends inside the callback, which is why "didEnd" follows "search" in the journal.
        searchBar->resignFirstResponder();
    }
    void searchBarCancelButtonClicked(const std::shared_ptr<SearchBar>& searchBar) override {
        journal.push_back("cancel");
        // Clearing the text from code sends no textDidChange, so only "cancel" and "didEnd" are
        // recorded.
        searchBar->setText("");
        searchBar->resignFirstResponder();
    }

    std::vector<std::string> journal;
};

TEST(SearchBar, TurnsItsFieldsEditingIntoDelegateCalls) {
    qvtest::ManualClockScope clock;
    qvtest::ScreenWindow screen;
    TouchSynthesizer finger;
    auto bar = screen.add<SearchBar>(Rect{0, 64, 375, 60});
    auto delegate = std::make_shared<JournalDelegate>();
    bar->setDelegate(delegate);
    bar->setPlaceholder("Search");
    bar->setShowsCancelButton(true);
    // The frames compared below are valid only after layout.
    bar->layoutIfNeeded();
    // The field ends where the cancel button begins.
    EXPECT_EQ(bar->searchTextField()->frame().maxX() + 8, bar->cancelButton()->frame().minX());
    // The bar is 375 wide, and a margin of 8 leaves 367.
    EXPECT_EQ(bar->cancelButton()->frame().maxX(), 367);

    // The tap lands on the inner field, yet the bar itself then answers as first responder.
    finger.tapView(bar->searchTextField());
    EXPECT_TRUE(bar->isFirstResponder());
    TextInput::firstResponderInput()->insertText("ann*");
    EXPECT_EQ(bar->text(), "");
    // An insertion counts as one change, however many characters it has.
    TextInput::firstResponderInput()->insertText("ann");
    TextInput::firstResponderInput()->deleteBackward();
    TextInput::firstResponderInput()->pressReturn();
    EXPECT_EQ(delegate->journal,
              (std::vector<std::string>{"shouldBegin", "didBegin", "textDidChange ann",
                                        "textDidChange an", "search", "didEnd"}));
    EXPECT_FALSE(bar->isFirstResponder());

    // Text set in code tells nobody; the cancel button tells the delegate.
    delegate->journal.clear();
    bar->setText("bob");
    // Beginning in code asks the delegate just as a tap does.
    bar->becomeFirstResponder();
    finger.tapView(bar->cancelButton());
    EXPECT_EQ(delegate->journal,
              (std::vector<std::string>{"shouldBegin", "didBegin", "cancel", "didEnd"}));
    EXPECT_EQ(bar->text(), "");
    EXPECT_FALSE(platform::KeyboardDriver::shared().isVisible());
    // The keyboard driver is shared by the process, so its state is reset for the tests that
    // follow.
    platform::KeyboardDriver::shared().reset();
}

} // namespace
