#include "Classes/Presentation/Modules/AttachPhoneNumber/Router/QVAttachPhoneNumberRouter.h"

#include "Classes/Presentation/Modules/ConfirmPhoneNumber/Presenter/QVConfirmPhoneNumberModuleInput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"

void QVAttachPhoneNumberRouter::openConfirmPhoneNumberModuleWithNumberCountryCode(
    const std::string& e164Number, const std::string& regionCode) {
    auto handler = transitionHandler.lock();
    if (!handler) return;
    handler->openModuleUsingSegue(QVAttachPhoneNumberRouterShowConfirmPhoneNumberSegueIdentifier)
        ->thenChainUsingBlock([e164Number,
                               regionCode](const std::shared_ptr<platform::ModuleInput>& input) {
            if (auto confirm = std::dynamic_pointer_cast<QVConfirmPhoneNumberModuleInput>(input))
                confirm->configureModuleWithPhoneNumberCountryCode(e164Number, regionCode);
            return std::shared_ptr<platform::ModuleOutput>();
        });
}

void QVAttachPhoneNumberRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
