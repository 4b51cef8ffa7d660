/*
 * Adds to a view the state of a top-level window and passes its changes on to the WindowStack and
 * ViewController. Showing or hiding goes through setHidden, which reports only real changes. The
 * key state is kept in the stack, so isKeyWindow asks there.
 */
#include "Platform/UI/Window.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/UI/DumpText.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/WindowStack.h"

#include <utility>

namespace platform {

Window::Window()
    : Window(Rect{0, 0, ApplicationInfo::shared()->screenWidth(),
                  ApplicationInfo::shared()->screenHeight()}) {}

Window::Window(const Rect& frame) : View(frame) {
    // The qualified call sets the flag without the reports of Window::setHidden, as the window was
    // never shown.
    View::setHidden(true);
}

Window::~Window() = default;

std::shared_ptr<Window> Window::window() const {
    // Needs a shared_ptr that already owns the window, so it cannot be called during construction.
    return std::const_pointer_cast<Window>(
        std::static_pointer_cast<const Window>(shared_from_this()));
}

void Window::setHidden(bool hidden) {
    const bool wasHidden = isHidden();
    View::setHidden(hidden);
    if (wasHidden && !hidden) {
        WindowStack::shared().windowDidShow(window());
        setNeedsLayout();
    } else if (!wasHidden && hidden) {
        WindowStack::shared().windowDidHide(this);
    }
    // Comes last, when the hidden flag and the stack already hold the new state.
    if (wasHidden != hidden) ViewController::windowVisibilityDidChange(*this);
}

void Window::makeKeyWindow() {
    WindowStack::shared().makeKey(window());
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    makeKeyWindow();
}

bool Window::isKeyWindow() const {
    return WindowStack::shared().keyWindow().get() == this;
}

void Window::setRootView(std::shared_ptr<View> view) {
    if (rootView_ == view) return;
    if (rootView_) rootView_->removeFromSuperview();
    rootView_ = std::move(view);
    if (!rootView_) return;
    rootView_->setFrame(bounds());
    addSubview(rootView_);
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (rootViewController_ == controller) return;
    // The new controller is in place before the call, and `previous` keeps the old one alive until
    // it returns.
    auto previous = std::exchange(rootViewController_, std::move(controller));
    ViewController::windowRootDidChange(*this, previous);
}

void Window::layoutSubviews() {
    if (rootView_) rootView_->setFrame(bounds());
}

std::string Window::describe() const {
    std::string text = View::describe() + " level=" + DumpText::number(windowLevel_);
    if (isKeyWindow()) text += " key";
    return text;
}

} // namespace platform
