/*
 * Closes the report screen through its transition handler, and does nothing once that handler is
 * gone.
 */
#include "Classes/Presentation/Modules/Report/Router/QVReportRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVReportRouter::close() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
