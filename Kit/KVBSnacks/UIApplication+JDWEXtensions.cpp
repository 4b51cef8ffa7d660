/*
 * Keeps one list of controllers, fed by an appearance observer: a controller is appended when it
 * appears and taken out when it disappears. Entries are weak, so the list keeps no controller
 * alive and readers must lock each one and expect null.
 */
#include "Kit/KVBSnacks/UIApplication+JDWEXtensions.h"

#include "Platform/UI/ViewController.h"
#include "Platform/UI/ViewControllerAppearanceObserver.h"

#include <algorithm>

namespace JDWEXtensions {

namespace {

std::vector<std::weak_ptr<platform::ViewController>>& visible() {
    static std::vector<std::weak_ptr<platform::ViewController>> controllers;
    return controllers;
}

// The hook on every controller's viewDidAppear and viewDidDisappear.
class VisibleViewControllersHook : public platform::ViewControllerAppearanceObserver {
public:
    void
    viewControllerDidAppear(const std::shared_ptr<platform::ViewController>& controller) override {
        visible().push_back(controller);
    }
    void viewControllerDidDisappear(
        const std::shared_ptr<platform::ViewController>& controller) override {
        // Removes each entry for this controller, and clears out expired ones on the way.
        std::erase_if(visible(), [&](const auto& weak) {
            auto entry = weak.lock();
            return !entry || entry == controller;
        });
    }
};

} // namespace

void installVisibleViewControllersTracking() {
    // A static initializer makes repeated calls harmless, and the static pointer keeps the
    // observer alive.
    static const auto hook = [] {
        auto observer = std::make_shared<VisibleViewControllersHook>();
        platform::ViewController::addAppearanceObserver(observer);
        return observer;
    }();
}

// Returns the live list, not a copy, so a controller must not appear or disappear while a caller
// is looping over it.
const std::vector<std::weak_ptr<platform::ViewController>>& visibleViewControllers() {
    return visible();
}

} // namespace JDWEXtensions
