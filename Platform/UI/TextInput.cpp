#include "Platform/UI/TextInput.h"

#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/View.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

namespace platform {

namespace {

// Text inputs becoming first responder just now; main thread only.
int gTakeOvers = 0;

} // namespace

std::shared_ptr<TextInput> TextInput::firstResponderInput() {
    // The keyboard types into the input it came up for, also while another window, such as a
    // snack bar's, is key.
    const auto& keyboard = KeyboardDriver::shared();
    if (auto responder = keyboard.isVisible() ? keyboard.responder() : nullptr;
        responder && responder->isFirstResponder()) {
        if (auto input = std::dynamic_pointer_cast<TextInput>(responder)) return input;
    }
    auto window = WindowStack::shared().keyWindow();
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<TextInput>(window->firstResponder());
}

TextInput::TakeOver::TakeOver() {
    ++gTakeOvers;
}

TextInput::TakeOver::~TakeOver() {
    --gTakeOvers;
}

bool TextInput::resignEditing(View& view) {
    if (!view.isFirstResponder()) return view.View::resignFirstResponder();
    auto keepAlive = view.sharedView();
    if (!textInputShouldEndEditing()) return false;
    if (!view.View::resignFirstResponder()) return false;
    finishEditing();
    return true;
}

void TextInput::endEditingLeavingWindow(View& view, const std::shared_ptr<Window>& newWindow) {
    if (newWindow == view.window() || !view.isFirstResponder()) return;
    auto keepAlive = view.sharedView();
    view.View::resignFirstResponder();
    finishEditing();
}

void TextInput::finishEditing() {
    editing_ = false;
    textInputDidEndEditing();
    if (gTakeOvers == 0) KeyboardDriver::shared().hide();
}

void TextInput::showKeyboard(const std::shared_ptr<Responder>& responder) {
    KeyboardDriver::shared().show(responder);
}

} // namespace platform
