#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Router/QVConfirmPhoneNumberRouter.h"

#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"

void QVConfirmPhoneNumberRouter::closeModulesChain() {
    auto handler = transitionHandler.lock();
    if (!handler) return;
    handler->openModuleUsingSegue(QVConfirmPhoneNumberRouterUnwindToAccountSegueIdentifier)
        ->thenChainUsingBlock([](const std::shared_ptr<platform::ModuleInput>&) {
            return std::shared_ptr<platform::ModuleOutput>();
        });
}
