/*
 * Ties each alert to its own window through a map keyed by the alert's address. Showing fills the
 * entry and presents the alert from the window's root; hiding only starts the dismissal. An
 * appearance observer then hides the window and erases the entry, so an alert closed by its own
 * button is cleaned up the same way.
 */
#include "Classes/Presentation/Categories/UIAlertController+Window.h"

#include "Classes/Presentation/Categories/QVDummyController.h"
#include "Platform/Device/Screen.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/ViewControllerAppearanceObserver.h"
#include "Platform/UI/Window.h"

#include <map>

namespace AlertWindow {

namespace {

// The window attached to each alert on screen.
std::map<const platform::AlertController*, std::shared_ptr<platform::Window>>& alertWindows() {
    // The key does not keep the alert alive, so an entry must not outlast its alert: a later one
    // could get the same address.
    static std::map<const platform::AlertController*, std::shared_ptr<platform::Window>> windows;
    return windows;
}

// Where the alert's own handler of leaving the screen would hide and release its window.
class AlertWindowDisappearance final : public platform::ViewControllerAppearanceObserver {
public:
    void viewControllerDidAppear(const std::shared_ptr<platform::ViewController>&) override {}
    void viewControllerDidDisappear(
        const std::shared_ptr<platform::ViewController>& controller) override {
        // Other controllers, and alerts presented without a window of their own, pass through
        // untouched. The local pointer keeps the window alive until the block ends, after its
        // entry is erased.
        auto alert = std::dynamic_pointer_cast<platform::AlertController>(controller);
        if (!alert) return;
        if (auto window = alertWindow(*alert)) {
            window->setHidden(true);
            setAlertWindow(*alert, nullptr);
        }
    }
};

void observeDisappearances() {
    // One observer object serves all alerts; it holds no state of its own.
    static const auto observer = std::make_shared<AlertWindowDisappearance>();
    platform::ViewController::addAppearanceObserver(observer);
}

} // namespace

void show(const std::shared_ptr<platform::AlertController>& alert) {
    observeDisappearances();
    auto window = std::make_shared<platform::Window>(platform::Screen::mainScreen()->bounds());
    // The map entry keeps the window alive once this function returns and its local pointer is
    // gone.
    setAlertWindow(*alert, window);
    window->setWindowLevel(platform::Window::kLevelAlert);
    auto root = std::make_shared<QVDummyController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->presentViewController(alert, true);
}

void hide(const std::shared_ptr<platform::AlertController>& alert) {
    auto window = alertWindow(*alert);
    // An alert that is not on show has no entry, so hiding it does nothing.
    if (!window || !window->rootViewController()) return;
    window->rootViewController()->dismissViewControllerAnimated(true);
}

std::shared_ptr<platform::Window> alertWindow(const platform::AlertController& alert) {
    auto found = alertWindows().find(&alert);
    return found == alertWindows().end() ? nullptr : found->second;
}

void setAlertWindow(const platform::AlertController& alert,
                    std::shared_ptr<platform::Window> window) {
    // A null window erases the entry instead of storing an empty one.
    if (window) {
        alertWindows()[&alert] = std::move(window);
    } else {
        alertWindows().erase(&alert);
    }
}

} // namespace AlertWindow
