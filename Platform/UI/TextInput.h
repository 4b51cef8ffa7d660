#pragma once

#include "Platform/UI/TextInputTraits.h"

#include <memory>
#include <string>
#include <utility>

namespace platform {

class Responder;
class View;
class Window;

// A responder that takes typed text: the text field and the text view. The keyboard (and the
// tests and the console, which stand in for it) types into the key window's first responder
// through this path, so every delegate question is asked as on the platform. The keyboard traits,
// the input views and the end of an editing session live here, once for both.
class TextInput {
public:
    static constexpr double kCaretWidth = 2;

    // The arrow keys' directions, on screen.
    enum class Direction { Left, Right };

    virtual ~TextInput() = default;

    virtual bool hasText() const = 0;
    // Replaces the selection (or inserts at the caret); "\n" is the return key.
    virtual void insertText(const std::string& text) = 0;
    // Deletes the selection, or the character before the caret.
    virtual void deleteBackward() = 0;
    void pressReturn() { insertText("\n"); }
    // An arrow key: the caret moves one position (a whole grapheme) left or right on screen, which
    // in right-to-left text is backwards in the text; a selection collapses to its start (left)
    // or end (right) first.
    virtual void moveCaret(Direction direction) = 0;

    // What the keyboard is asked for. The headless keyboard records the traits; only
    // enablesReturnKeyAutomatically changes what typing does: while there is no text the return
    // key is off, so a return then reaches nobody.
    const TextInputTraits& textInputTraits() const { return traits_; }
    KeyboardType keyboardType() const { return traits_.keyboardType; }
    void setKeyboardType(KeyboardType type) { traits_.keyboardType = type; }
    ReturnKeyType returnKeyType() const { return traits_.returnKeyType; }
    void setReturnKeyType(ReturnKeyType type) { traits_.returnKeyType = type; }
    TextAutocapitalizationType autocapitalizationType() const {
        return traits_.autocapitalizationType;
    }
    void setAutocapitalizationType(TextAutocapitalizationType type) {
        traits_.autocapitalizationType = type;
    }
    TextAutocorrectionType autocorrectionType() const { return traits_.autocorrectionType; }
    void setAutocorrectionType(TextAutocorrectionType type) { traits_.autocorrectionType = type; }
    bool enablesReturnKeyAutomatically() const { return traits_.enablesReturnKeyAutomatically; }
    void setEnablesReturnKeyAutomatically(bool enables) {
        traits_.enablesReturnKeyAutomatically = enables;
    }

    // Shown in place of the keyboard, and above it.
    const std::shared_ptr<View>& inputView() const { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    const std::shared_ptr<View>& inputAccessoryView() const { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view) {
        inputAccessoryView_ = std::move(view);
    }

    bool isEditing() const { return editing_; }

    // The input the shown keyboard types into, else the key window's first responder when it takes
    // text; empty otherwise.
    static std::shared_ptr<TextInput> firstResponderInput();

protected:
    // Held while an input becomes first responder, so the one resigning keeps the keyboard up.
    class TakeOver {
    public:
        TakeOver();
        ~TakeOver();
        TakeOver(const TakeOver&) = delete;
        TakeOver& operator=(const TakeOver&) = delete;
    };

    TextInputTraits& mutableTextInputTraits() { return traits_; }
    void setEditing(bool editing) { editing_ = editing; }
    bool isReturnKeyEnabled() const { return !traits_.enablesReturnKeyAutomatically || hasText(); }

    // The end of an editing session, for `view`, the input itself: should-end, resigning, editing
    // off, the input's own did-end calls, then the keyboard hides unless another input is taking
    // over. False (and nothing changes) when refused. A view that is not first responder only
    // drops a kept request to become it.
    bool resignEditing(View& view);
    // The same when the view is about to move to another window (or none): nobody is asked.
    void endEditingLeavingWindow(View& view, const std::shared_ptr<Window>& newWindow);
    virtual bool textInputShouldEndEditing() = 0;
    virtual void textInputDidEndEditing() = 0;

    // The keyboard driver shows the keyboard for an input that became first responder.
    static void showKeyboard(const std::shared_ptr<Responder>& responder);

private:
    void finishEditing();

    TextInputTraits traits_;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    bool editing_ = false;
};

} // namespace platform
