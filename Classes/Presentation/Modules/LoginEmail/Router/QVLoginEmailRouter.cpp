#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouter.h"

#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordModuleInput.h"
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignUpModuleInput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/TransitionHandler.h"

namespace {

// Performs the segue and hands the destination's input, when it is an Input, to `configure`.
template <class Input, class Configure>
void openLoginEmailSegue(const std::weak_ptr<platform::TransitionHandler>& handler,
                         const char* identifier, Configure configure) {
    auto transitionHandler = handler.lock();
    if (!transitionHandler) return;
    transitionHandler->openModuleUsingSegue(identifier)
        ->thenChainUsingBlock([configure = std::move(configure)](
                                  const std::shared_ptr<platform::ModuleInput>& input) {
            if (auto typed = std::dynamic_pointer_cast<Input>(input)) configure(*typed);
            return std::shared_ptr<platform::ModuleOutput>();
        });
}

} // namespace

void QVLoginEmailRouter::showPasswordScreenWithEmailData(
    const std::shared_ptr<QVEmailData>& emailData) {
    openLoginEmailSegue<QVLoginPasswordModuleInput>(
        transitionHandler, QVLoginEmailRouterShowPasswordSegueIdentifier,
        [emailData](QVLoginPasswordModuleInput& page) {
            page.configureModuleWithEmailData(emailData);
        });
}

void QVLoginEmailRouter::openSignUpModuleWithEmail(const std::string& email) {
    openLoginEmailSegue<QVSignUpModuleInput>(
        transitionHandler, QVLoginEmailRouterOpenSignUpSegueIdentifier,
        [email](QVSignUpModuleInput& page) { page.configureModuleWithEmail(email); });
}

void QVLoginEmailRouter::close() {
    if (auto handler = transitionHandler.lock()) {
        handler->openModuleUsingSegue(QVLoginEmailRouterCloseSegueIdentifier);
    }
}

void QVLoginEmailRouter::closeWithError(const QVError&) {
    close();
}
