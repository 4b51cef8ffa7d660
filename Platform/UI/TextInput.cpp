#include "Platform/UI/TextInput.h"

#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

namespace platform {

namespace {

// Text inputs becoming first responder just now; main thread only.
int gTakeOvers = 0;

} // namespace

std::shared_ptr<TextInput> TextInput::firstResponderInput() {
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

void TextInput::showKeyboard(const std::shared_ptr<Responder>& responder) {
    KeyboardDriver::shared().show(responder);
}

void TextInput::hideKeyboardUnlessTakenOver() {
    if (gTakeOvers == 0) KeyboardDriver::shared().hide();
}

} // namespace platform
