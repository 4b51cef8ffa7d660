#include "Classes/Presentation/Modules/Landing/Router/QVLandingRouter.h"

#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailModuleInput.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarModuleInput.h"
#include "Classes/Presentation/Modules/WebViewContent/Presenter/QVWebViewContentModuleInput.h"
#include "Platform/Navigation/OpenModulePromise.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/TransitionHandler.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

namespace {

// Performs the segue and hands the destination's input, when it is an Input, to `configure`.
template <class Input, class Configure>
void openLandingSegue(const std::weak_ptr<platform::TransitionHandler>& handler,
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

void QVLandingRouter::openFeedModuleAnimated(bool animated) {
    openLandingSegue<QVTabBarModuleInput>(
        transitionHandler,
        animated ? QVLandingRouterShowFeedMainAnimatedSegueIdentifier
                 : QVLandingRouterShowFeedMainSegueIdentifier,
        [](QVTabBarModuleInput& tabBar) { tabBar.configureModule(); });
}

void QVLandingRouter::openJoinWithEmailModule() {
    openLandingSegue<QVLoginEmailModuleInput>(
        transitionHandler, QVLandingRouterShowEmailLoginSegueIdentifier,
        [](QVLoginEmailModuleInput& login) { login.configureModule(); });
}

// The member is signed in already; while the storyboard holds no wizard page for a member who came
// by Google, the wizard ends as it does for a step without a page: in the tab bar.
void QVLandingRouter::openJoinWithGoogleModule() {
    auto handler = transitionHandler.lock();
    if (!handler) return;
    auto screen = std::dynamic_pointer_cast<platform::ViewControllerTransitionHandler>(handler);
    auto controller = std::dynamic_pointer_cast<platform::ViewController>(handler);
    bool hasWizard = screen && controller && screen->storyboard() &&
                     screen->storyboard()->hasSegue(controller->restorationIdentifier(),
                                                    QVLandingRouterShowGoogleLoginSegueIdentifier);
    if (!hasWizard) {
        openFeedModuleAnimated(true);
        return;
    }
    handler->openModuleUsingSegue(QVLandingRouterShowGoogleLoginSegueIdentifier);
}

void QVLandingRouter::openExternalResourceURLTitle(const platform::URL& url,
                                                   const std::string& title) {
    openLandingSegue<QVWebViewContentModuleInput>(
        transitionHandler, QVLandingRouterShowWebViewSegueIdentifier,
        [url, title](QVWebViewContentModuleInput& page) {
            page.configureModuleWithSourceURLTitle(url, title);
        });
}
