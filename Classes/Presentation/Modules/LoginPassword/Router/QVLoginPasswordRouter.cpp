/*
 * Performs the page's exits, both over the same unwind segue. What separates success from failure
 * is the block passed along with it.
 */
#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouter.h"

#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVLoginPasswordRouter::openLandingModule() {
    QVModuleOpener::performSegue<QVLandingModuleInput>(
        transitionHandler, QVLoginPasswordRouterCloseSegueIdentifier,
        [](const std::shared_ptr<QVLandingModuleInput>& landing) {
            landing->authorizationCompletedSuccessfully();
        });
}

// The error is ignored here: landing is reached without authorizationCompletedSuccessfully, so it
// is not told of a login.
void QVLoginPasswordRouter::closeModuleWithError(const QVError&) {
    QVModuleOpener::performSegue(transitionHandler, QVLoginPasswordRouterCloseSegueIdentifier);
}

std::vector<QVRouteDestination> QVLoginPasswordRouter::destinations() {
    return {QVRouteDestination::bySegue(QVLoginPasswordRouterCloseSegueIdentifier)};
}
