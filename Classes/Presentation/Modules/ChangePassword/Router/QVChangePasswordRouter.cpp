/*
 * Closes the password change through its transition handler, doing nothing once that is gone.
 */
#include "Classes/Presentation/Modules/ChangePassword/Router/QVChangePasswordRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVChangePasswordRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
