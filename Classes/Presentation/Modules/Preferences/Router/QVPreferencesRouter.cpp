/*
 * Closes the module through its transition handler; without a live handler nothing happens.
 */
#include "Classes/Presentation/Modules/Preferences/Router/QVPreferencesRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVPreferencesRouter::close() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
