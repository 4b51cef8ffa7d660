/*
 * Takes a snapshot of what is on screen, so that states before and after a tap can be compared. It
 * starts at the hindmost visible window with a root controller, follows presented controllers,
 * tabs and navigation stacks to the one in front, and goes on into the child shown in the middle
 * for the name and the content. The bar items come from ScreenTapTargets, which in turn asks here
 * for the front controller and the screen window; neither of those takes a snapshot, so the calls
 * do not go round in a circle.
 */
#include "tests/Explorer/ScreenState.h"

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePresenter.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ScreenDump.h"
#include "Platform/UI/TabBarController.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Explorer/ClassName.h"
#include "tests/Explorer/ScreenTapTargets.h"

#include <set>

namespace {

// Has to match the prefix ScreenTapTargets gives its bar items, or barItems stays empty.
const std::string kBarItem = "bar item ";

// The child whose view holds the middle of the window, as a pager shows its current page.
std::shared_ptr<platform::ViewController>
childInTheMiddle(const platform::ViewController& controller) {
    // Children whose view is not loaded, hidden or outside a window are passed over. Converting to
    // no view gives window coordinates, the same as the window's bounds; if two children hold the
    // middle, the first in order is taken.
    for (const auto& child : controller.childViewControllers()) {
        if (!child->isViewLoaded()) continue;
        const auto view = child->view();
        auto window = view->window();
        if (!window || view->isHidden()) continue;
        const auto frame = view->convertRectToView(view->bounds(), nullptr);
        if (frame.contains(window->bounds().center())) return child;
    }
    return nullptr;
}

std::string alertTitleOf(const platform::AlertController& alert) {
    if (alert.title() && !alert.title()->empty()) return *alert.title();
    // An untitled alert goes by its buttons, such as "Delete|Cancel".
    std::string titles;
    for (const auto& action : alert.actions())
        titles += (titles.empty() ? "" : "|") + action->title().value_or("");
    return titles;
}

} // namespace

std::shared_ptr<platform::Window> ScreenState::screenWindow() {
    for (const auto& window : platform::WindowStack::shared().windows()) {
        if (!window->isHidden() && window->rootViewController()) return window;
    }
    return nullptr;
}

ScreenState ScreenState::capture() {
    ScreenState state;
    state.controller = frontController();
    state.name = nameOf(state.controller);
    state.content = contentOf(state.controller);
    state.dump = platform::ScreenDump::dump();
    const auto alerts = platform::AlertController::presentedAlerts();
    state.alertShown = !alerts.empty();
    state.keyboardShown = platform::KeyboardDriver::shared().isVisible();
    if (state.alertShown) state.alertTitle = alertTitleOf(*alerts.front());
    // The set sorts the names, so the text does not depend on the order in which the targets were
    // found.
    std::set<std::string> bars;
    // With an alert up the targets are its actions alone, so barItems is empty then.
    for (const auto& target : ScreenTapTargets::onScreen()) {
        if (target.name.starts_with(kBarItem)) bars.insert(target.name.substr(kBarItem.size()));
    }
    for (const auto& bar : bars)
        state.barItems += (state.barItems.empty() ? "" : " ") + bar;
    return state;
}

std::shared_ptr<platform::ViewController> ScreenState::frontController() {
    auto window = screenWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    while (controller) {
        // What is presented covers tabs and stacks, so it is asked for first. An alert is not
        // followed: the screen beneath it stays the front one, and the alert is told by
        // alertShown.
        if (auto presented = controller->presentedViewController();
            presented && !std::dynamic_pointer_cast<platform::AlertController>(presented)) {
            controller = presented;
        } else if (auto tabs = std::dynamic_pointer_cast<platform::TabBarController>(controller);
                   tabs && tabs->selectedViewController()) {
            controller = tabs->selectedViewController();
        } else if (auto stack =
                       std::dynamic_pointer_cast<platform::NavigationController>(controller);
                   stack && stack->topViewController()) {
            controller = stack->topViewController();
        } else {
            return controller;
        }
    }
    return nullptr;
}

std::string ScreenState::nameOf(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller) return "(no screen)";
    std::string name = classNameOf(*controller);
    // Goes down one level at a time until no child holds the middle, giving
    // "Outer/Inner/Innermost".
    for (auto child = childInTheMiddle(*controller); child; child = childInTheMiddle(*child))
        name += "/" + classNameOf(*child);
    return name;
}

std::string ScreenState::contentOf(const std::shared_ptr<platform::ViewController>& controller) {
    // The controller may itself be the page. A page without its object yet does not end the
    // search, which goes on into its children.
    for (auto child = controller; child; child = childInTheMiddle(*child)) {
        auto page = std::dynamic_pointer_cast<QVFeedContentPage>(child);
        auto presenter =
            page ? std::dynamic_pointer_cast<QVFeedContentBasePresenter>(page->module()) : nullptr;
        if (presenter && presenter->bookmarkObject) return classNameOf(*presenter->bookmarkObject);
    }
    return {};
}
