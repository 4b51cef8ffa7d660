/*
 * Asks the root navigation to close everything above landing, then resets landing and hands
 * control back through the caller's completion.
 */
#include "Classes/Presentation/Modules/MainNavigation/Router/QVMainNavigationRouter.h"

#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationTransitionHandlerProtocol.h"

void QVMainNavigationRouter::openLandingModuleCompletion(std::function<void()> completion) {
    auto handler = transitionHandler.lock();
    // With the handler gone, nothing is closed and the completion is not called.
    if (!handler) return;
    handler->closeRelatedSubmodulesCompletion(
        [completion = std::move(completion)](const std::shared_ptr<QVLandingModuleInput>& landing) {
            if (landing) landing->resetToInitialState();
            if (completion) completion();
        });
}
