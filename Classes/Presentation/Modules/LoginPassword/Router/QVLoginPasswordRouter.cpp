#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouter.h"

#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"

void QVLoginPasswordRouter::openLandingModule() {
    auto handler = transitionHandler.lock();
    if (!handler) return;
    handler->openModuleUsingSegue(QVLoginPasswordRouterCloseSegueIdentifier)
        ->thenChainUsingBlock([](const std::shared_ptr<platform::ModuleInput>& input) {
            if (auto landing = std::dynamic_pointer_cast<QVLandingModuleInput>(input)) {
                landing->authorizationCompletedSuccessfully();
            }
            return std::shared_ptr<platform::ModuleOutput>();
        });
}

void QVLoginPasswordRouter::closeModuleWithError(const QVError&) {
    if (auto handler = transitionHandler.lock()) {
        handler->openModuleUsingSegue(QVLoginPasswordRouterCloseSegueIdentifier);
    }
}
