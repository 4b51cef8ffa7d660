/*
 * Opens wizard pages by a step identifier that doubles as the scene identifier in the login
 * storyboard, and goes to landing when there is no such scene. An opened page is handed its step
 * through its module input, while landing is told that authorization has completed.
 */
#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"
#include "Platform/Navigation/TransitionHandler.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/ViewController.h"

void QVSignUpBaseRouter::openModuleWithID(const std::optional<std::string>& step) {
    // The empty optional is tested first, because the lookup dereferences the step.
    if (!step || !QVModuleOpener::hasScene(kLoginStoryboardName, *step)) {
        openLandingModule();
        return;
    }
    QVModuleOpener::openScene<QVSignupSkipModuleInput>(
        transitionHandler, kLoginStoryboardName, *step,
        [](const std::shared_ptr<platform::ViewController>& source,
           const std::shared_ptr<platform::ViewController>& destination) {
            // A source outside a navigation controller has nothing to push onto, so no page
            // appears.
            if (auto navigation = source->navigationController()) {
                navigation->pushViewController(destination, true);
            }
        },
        [step = *step](const std::shared_ptr<QVSignupSkipModuleInput>& skippable) {
            // The closure owns a copy of the step and doesn't depend on the caller's optional.
            skippable->updateStep(step);
        });
}

void QVSignUpBaseRouter::openLandingModule() {
    QVModuleOpener::performSegue<QVLandingModuleInput>(
        transitionHandler, QVSignUpBaseRouterCloseSegueIdentifier,
        [](const std::shared_ptr<QVLandingModuleInput>& landing) {
            landing->authorizationCompletedSuccessfully();
        });
}

void QVSignUpBaseRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}

std::vector<QVRouteDestination> QVSignUpBaseRouter::destinations() {
    return {QVRouteDestination::bySegue(QVSignUpBaseRouterCloseSegueIdentifier)};
}
