#include "Classes/Presentation/Modules/SignUpBase/QVSignUpBaseRouter.h"

#include "Classes/Presentation/Modules/Landing/Presenter/QVLandingModuleInput.h"
#include "Classes/Presentation/Modules/SignUpBase/Presenter/QVSignupSkipModuleInput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/Navigation/TransitionHandler.h"
#include "Platform/UI/NavigationController.h"

void QVSignUpBaseRouter::openModuleWithID(const std::optional<std::string>& step) {
    auto definition = platform::StoryboardRegistry::shared().definitionNamed(kLoginStoryboardName);
    if (!step || !definition || !definition->scene(*step)) {
        openLandingModule();
        return;
    }
    auto handler = transitionHandler.lock();
    if (!handler) return;
    auto factory = std::make_shared<platform::StoryboardModuleFactory>(
        platform::Storyboard::storyboardWithName(kLoginStoryboardName), *step);
    handler
        ->openModuleUsingFactory(factory,
                                 [](const std::shared_ptr<platform::ViewController>& source,
                                    const std::shared_ptr<platform::ViewController>& destination) {
                                     if (auto navigation = source->navigationController()) {
                                         navigation->pushViewController(destination, true);
                                     }
                                 })
        ->thenChainUsingBlock([step = *step](const std::shared_ptr<platform::ModuleInput>& input) {
            if (auto skippable = std::dynamic_pointer_cast<QVSignupSkipModuleInput>(input)) {
                skippable->updateStep(step);
            }
            return std::shared_ptr<platform::ModuleOutput>();
        });
}

void QVSignUpBaseRouter::openLandingModule() {
    auto handler = transitionHandler.lock();
    if (!handler) return;
    handler->openModuleUsingSegue(QVSignUpBaseRouterCloseSegueIdentifier)
        ->thenChainUsingBlock([](const std::shared_ptr<platform::ModuleInput>& input) {
            if (auto landing = std::dynamic_pointer_cast<QVLandingModuleInput>(input)) {
                landing->authorizationCompletedSuccessfully();
            }
            return std::shared_ptr<platform::ModuleOutput>();
        });
}

void QVSignUpBaseRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
