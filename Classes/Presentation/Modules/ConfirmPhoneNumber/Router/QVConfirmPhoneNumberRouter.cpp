/*
 * Leaves the phone screens by performing the unwind segue on the transition handler;
 * destinations() names the same identifier, so the two must change together.
 */
#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouter.h"

#include "Classes/Presentation/Routes/QVModuleOpener.h"

void QVConfirmPhoneNumberRouter::closeModulesChain() {
    QVModuleOpener::performSegue(transitionHandler,
                                 QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier);
}

std::vector<QVRouteDestination> QVConfirmPhoneNumberRouter::destinations() {
    return {QVRouteDestination::bySegue(QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier)};
}
