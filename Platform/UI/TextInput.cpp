#include "Platform/UI/TextInput.h"

#include "Platform/UI/QVAssert.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

namespace platform {

namespace {

struct Keyboard {
    TextInput::KeyboardShow show;
    TextInput::KeyboardHide hide;
    int takeOvers = 0;
};

Keyboard& keyboard() {
    static Keyboard instance;
    return instance;
}

} // namespace

std::shared_ptr<TextInput> TextInput::firstResponderInput() {
    auto window = WindowStack::shared().keyWindow();
    if (!window) return nullptr;
    return std::dynamic_pointer_cast<TextInput>(window->firstResponder());
}

void TextInput::setKeyboardHooks(KeyboardShow show, KeyboardHide hide) {
    QV_ASSERT_MAIN_THREAD();
    keyboard().show = std::move(show);
    keyboard().hide = std::move(hide);
}

TextInput::TakeOver::TakeOver() {
    ++keyboard().takeOvers;
}

TextInput::TakeOver::~TakeOver() {
    --keyboard().takeOvers;
}

void TextInput::showKeyboard(const std::shared_ptr<Responder>& responder) {
    if (auto show = keyboard().show) show(responder);
}

void TextInput::hideKeyboardUnlessTakenOver() {
    if (keyboard().takeOvers > 0) return;
    if (auto hide = keyboard().hide) hide();
}

} // namespace platform
