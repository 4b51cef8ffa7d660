/*
 * Holds an alert's message, style and actions, and lets code tap an action by its title. A tap
 * goes through the normal dismissal, and the action's handler runs from the completion of that
 * dismissal. The alerts to tap are found by following each window's chain of presented
 * controllers.
 */
#include "Platform/UI/AlertController.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertView.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

#include <algorithm>

namespace platform {

AlertController::AlertController() {
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

std::shared_ptr<AlertController>
AlertController::alertControllerWithTitle(std::optional<std::string> title,
                                          std::optional<std::string> message,
                                          AlertControllerStyle preferredStyle) {
    auto alert = std::make_shared<AlertController>();
    alert->setTitle(std::move(title));
    alert->message_ = std::move(message);
    alert->preferredStyle_ = preferredStyle;
    return alert;
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    QV_ASSERT(action != nullptr, "An alert action is required");
    actions_.push_back(action);
}

void AlertController::loadView() {
    const auto info = ApplicationInfo::shared();
    // The view keeps only a weak reference to this controller, so the two do not own each other in
    // a cycle.
    setView(
        std::make_shared<AlertView>(Rect{0, 0, info->screenWidth(), info->screenHeight()},
                                    std::static_pointer_cast<AlertController>(sharedController())));
}

bool AlertController::tapActionWithTitle(const std::string& title) {
    QV_ASSERT_MAIN_THREAD();
    // Refusing a tap during the dismissal keeps a second tap from running a handler again.
    if (!presentingViewController() || isBeingPresented() || isBeingDismissed()) return false;
    // The first enabled match wins: of a disabled and an enabled "OK", the enabled one is taken.
    // An action without a title matches nothing, not even an empty string.
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](const auto& action) {
        return action->isEnabled() && action->title() == title;
    });
    if (it == actions_.end()) return false;
    auto action = *it;
    // The block owns the action, so it lives until its handler has run.
    dismissViewControllerAnimated(true, [action] {
        if (const auto& handler = action->handler()) handler(action);
    });
    return true;
}

std::vector<std::shared_ptr<AlertController>> AlertController::presentedAlerts() {
    std::vector<std::shared_ptr<AlertController>> alerts;
    const auto windows = WindowStack::shared().windows();
    // Windows are walked backwards, but each chain from its root up, so an alert presented over
    // another comes after it.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        for (auto controller = (*window)->rootViewController(); controller;
             controller = controller->presentedViewController()) {
            if (auto alert = std::dynamic_pointer_cast<AlertController>(controller))
                alerts.push_back(alert);
        }
    }
    return alerts;
}

} // namespace platform
