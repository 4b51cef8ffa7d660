/*
 * Turns the presenter's navigation requests into segues on the page's transition handler. The two
 * forward moves also pass a callback that configures the opened module through its input
 * interface; closing has nothing to configure.
 */
#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouter.h"

#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordModuleInput.h"
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignUpModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVLoginEmailRouter::showPasswordScreenWithEmailData(
    const std::shared_ptr<QVEmailData>& emailData) {
    QVModuleOpener::performSegue<QVLoginPasswordModuleInput>(
        transitionHandler, QVLoginEmailRouterShowPasswordSegueIdentifier,
        [emailData](const std::shared_ptr<QVLoginPasswordModuleInput>& page) {
            page->configureModuleWithEmailData(emailData);
        });
}

void QVLoginEmailRouter::openSignUpModuleWithEmail(const std::string& email) {
    QVModuleOpener::performSegue<QVSignUpModuleInput>(
        transitionHandler, QVLoginEmailRouterOpenSignUpSegueIdentifier,
        [email](const std::shared_ptr<QVSignUpModuleInput>& page) {
            page->configureModuleWithEmail(email);
        });
}

void QVLoginEmailRouter::close() {
    QVModuleOpener::performSegue(transitionHandler, QVLoginEmailRouterCloseSegueIdentifier);
}

// Leaves exactly as close() does; the error is not passed on.
void QVLoginEmailRouter::closeWithError(const QVError&) {
    close();
}

// Lists the same three identifiers the methods above perform, so a new segue needs an entry here
// too.
std::vector<QVRouteDestination> QVLoginEmailRouter::destinations() {
    return {QVRouteDestination::bySegue(QVLoginEmailRouterShowPasswordSegueIdentifier),
            QVRouteDestination::bySegue(QVLoginEmailRouterOpenSignUpSegueIdentifier),
            QVRouteDestination::bySegue(QVLoginEmailRouterCloseSegueIdentifier)};
}
