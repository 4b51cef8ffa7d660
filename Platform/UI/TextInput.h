#pragma once

#include "Platform/UI/TextInputTraits.h"

#include <memory>
#include <string>

namespace platform {

class Responder;
class View;

// A responder that takes typed text: the text field and the text view. The keyboard (and the
// tests and the console, which stand in for it) types into the key window's first responder
// through this path, so every delegate question is asked as on the platform.
class TextInput {
public:
    virtual ~TextInput() = default;

    virtual bool hasText() const = 0;
    // Replaces the selection (or inserts at the caret); "\n" is the return key.
    virtual void insertText(const std::string& text) = 0;
    // Deletes the selection, or the character before the caret.
    virtual void deleteBackward() = 0;
    void pressReturn() { insertText("\n"); }

    virtual const TextInputTraits& textInputTraits() const = 0;
    // Shown in place of the keyboard, and above it.
    virtual std::shared_ptr<View> inputView() const = 0;
    virtual std::shared_ptr<View> inputAccessoryView() const = 0;

    // The key window's first responder when it takes text; empty otherwise.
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

    // The keyboard driver shows the keyboard for an input that became first responder, and hides
    // it when the last one resigns (not when another one takes over).
    static void showKeyboard(const std::shared_ptr<Responder>& responder);
    static void hideKeyboardUnlessTakenOver();
};

} // namespace platform
