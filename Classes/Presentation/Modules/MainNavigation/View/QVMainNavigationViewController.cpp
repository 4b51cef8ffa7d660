/*
 * Shows the update alerts and carries out the return to landing for the root navigation. Button
 * presses go to the output through weak references, so an open alert doesn't keep the presenter
 * alive. A return to landing ends in one of three ways: after a dismissal, at once, or after an
 * animated pop. The last one is finished by the navigation delegate callback, so setupInitialState
 * has to run before it.
 */
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"

#include "Classes/Presentation/Categories/UIAlertController+Window.h"
#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewOutput.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/UI/AlertAction.h"
#include "Platform/UI/AlertController.h"

namespace {

// Ties a button to one output event by member pointer, so both alerts can share this code. The
// output is locked at the press; if it is gone by then, the press does nothing.
std::shared_ptr<platform::AlertAction>
outputAction(const char* title, platform::AlertActionStyle style,
             const std::weak_ptr<QVMainNavigationViewOutput>& output,
             void (QVMainNavigationViewOutput::*event)()) {
    return platform::AlertAction::actionWithTitle(QVLocalizedString(title), style,
                                                  [output, event](const auto&) {
                                                      if (auto target = output.lock())
                                                          ((*target).*event)();
                                                  });
}

std::shared_ptr<platform::AlertController> updateAlert(const QVError& error) {
    return platform::AlertController::alertControllerWithTitle(
        error.localizedDescription(), std::nullopt, platform::AlertControllerStyle::Alert);
}

} // namespace

void QVMainNavigationViewController::viewDidLoad() {
    QVNavigationController::viewDidLoad();
    if (output) output->didTriggerViewReadyEvent();
}

void QVMainNavigationViewController::setupInitialState() {
    // The controller is its own delegate; without this the did-show callback below wouldn't arrive
    // and a stored completion would stay unrun.
    setDelegate(std::dynamic_pointer_cast<QVMainNavigationViewController>(shared_from_this()));
}

void QVMainNavigationViewController::showUpdateAvailableAlertWithError(const QVError& error) {
    auto alert = updateAlert(error);
    alert->addAction(outputAction("Later", platform::AlertActionStyle::Cancel, output,
                                  &QVMainNavigationViewOutput::didPressUpdateLaterButton));
    alert->addAction(outputAction("Update", platform::AlertActionStyle::Default, output,
                                  &QVMainNavigationViewOutput::didPressUpdateButton));
    AlertWindow::show(alert);
}

void QVMainNavigationViewController::showUpdateRequiredAlertWithError(const QVError& error) {
    auto alert = updateAlert(error);
    alert->addAction(outputAction("Update", platform::AlertActionStyle::Default, output,
                                  &QVMainNavigationViewOutput::didPressUpdateButton));
    AlertWindow::show(alert);
}

int64_t QVMainNavigationViewController::viewControllersCount() {
    return static_cast<int64_t>(viewControllers().size());
}

void QVMainNavigationViewController::closeRelatedSubmodulesCompletion(Completion completion) {
    // Landing's input is looked up before anything is popped and stays null when the stack is
    // empty or its first controller gives no landing input.
    std::shared_ptr<QVLandingModuleInput> landing;
    if (!viewControllers().empty())
        landing = std::dynamic_pointer_cast<QVLandingModuleInput>(
            platform::ViewControllerTransitionHandler::moduleInputOf(viewControllers().front()));
    auto action = [completion = std::move(completion), landing] {
        if (completion) completion(landing);
    };
    // With a screen presented on top, the stack is popped without animation underneath it, so only
    // the dismissal is seen, and the dismissal runs the action.
    if (presentedViewController()) {
        popToRootViewControllerAnimated(false);
        dismissViewControllerAnimated(true, action);
    } else if (viewControllers().size() < 2) {
        // A stack of zero or one controllers has nothing to pop, so no transition is awaited and
        // the action runs right away.
        action();
    } else {
        // Stored before the pop starts, so the block is in place whenever the did-show callback
        // comes. A stack of landing and the tab bar, size 2, takes this path.
        transitionCompleteBlock = action;
        popToRootViewControllerAnimated(true);
    }
}

void QVMainNavigationViewController::navigationControllerDidShowViewControllerAnimated(
    const std::shared_ptr<platform::NavigationController>& navigationController,
    const std::shared_ptr<platform::ViewController>& viewController, bool animated) {
    QVNavigationController::navigationControllerDidShowViewControllerAnimated(
        navigationController, viewController, animated);
    // The member is emptied before the block runs, so later transitions don't repeat it and the
    // block itself may start a new return that stores another.
    if (auto block = std::exchange(transitionCompleteBlock, nullptr)) block();
}
