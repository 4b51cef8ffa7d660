/*
 * Asks the screen's transition handler to close it, or does nothing once that handler is gone.
 */
#include "Classes/Presentation/Modules/DebugOptions/Router/QVDebugOptionsRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVDebugOptionsRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
