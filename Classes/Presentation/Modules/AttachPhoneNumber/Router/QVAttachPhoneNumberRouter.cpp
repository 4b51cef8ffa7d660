/*
 * Leaves the screen through the transition handler, either by the segue to the confirm screen or
 * by closing.
 */
#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberModuleInput.h"
#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVAttachPhoneNumberRouter::openConfirmPhoneNumberModuleWithNumberCountryCode(
    const std::string& e164Number, const std::string& regionCode) {
    // The number and region are captured by value, so the block does not depend on the caller's
    // strings staying alive.
    QVModuleOpener::performSegue<QVConfirmPhoneNumberModuleInput>(
        transitionHandler, QVAttachPhoneNumberRouterShowConfirmPhoneNumberSegueIdentifier,
        [e164Number, regionCode](const std::shared_ptr<QVConfirmPhoneNumberModuleInput>& confirm) {
            confirm->configureModuleWithPhoneNumberCountryCode(e164Number, regionCode);
        });
}

void QVAttachPhoneNumberRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}

std::vector<QVRouteDestination> QVAttachPhoneNumberRouter::destinations() {
    // Kept by hand beside the methods above: a new way out needs its entry here too.
    return {QVRouteDestination::bySegue(
        QVAttachPhoneNumberRouterShowConfirmPhoneNumberSegueIdentifier)};
}
