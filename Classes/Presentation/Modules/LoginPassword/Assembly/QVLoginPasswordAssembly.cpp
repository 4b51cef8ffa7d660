/*
 * Defines the password page's view controller, presenter, interactor and router, and joins them by
 * setting properties. The parts refer to each other in a circle: the view needs the presenter,
 * which needs the view again. The links are therefore set on objects that already exist instead of
 * going through constructors, and the scheme relies on define() answering a repeated request
 * within one build with the same object.
 */
#include "Classes/Presentation/Modules/LoginPassword/Assembly/QVLoginPasswordAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVRegexValidator.h"
#include "Classes/Presentation/Modules/LoginPassword/Interactor/QVLoginPasswordInteractor.h"
#include "Classes/Presentation/Modules/LoginPassword/Presenter/QVLoginPasswordPresenter.h"
#include "Classes/Presentation/Modules/LoginPassword/Router/QVLoginPasswordRouter.h"
#include "Classes/Presentation/Modules/LoginPassword/View/QVLoginPasswordViewController.h"

void QVLoginPasswordAssembly::declare() {
    // The interactor's loginService setter reads servicesAssembly_, so it has to be filled before
    // that setter runs.
    collaborator(servicesAssembly_);
    accessors(&QVLoginPasswordAssembly::viewLoginPasswordModule,
              &QVLoginPasswordAssembly::interactorLoginPasswordModule,
              &QVLoginPasswordAssembly::presenterLoginPasswordModule,
              &QVLoginPasswordAssembly::routerLoginPasswordModule,
              &QVLoginPasswordAssembly::loginPasswordValidator);
}

// The presenter is injected twice, once to receive the view's events and once as the module input
// through which the page is configured.
std::shared_ptr<QVLoginPasswordViewController> QVLoginPasswordAssembly::viewLoginPasswordModule() {
    return define<QVLoginPasswordViewController>(
        "viewLoginPasswordModule",
        {{"output", [this](auto& v) { v.output = presenterLoginPasswordModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterLoginPasswordModule(); }}});
}

std::shared_ptr<QVLoginPasswordInteractor>
QVLoginPasswordAssembly::interactorLoginPasswordModule() {
    return define<QVLoginPasswordInteractor>(
        "interactorLoginPasswordModule",
        {{"output", [this](auto& i) { i.output = presenterLoginPasswordModule(); }},
         {"loginService",
          [this](auto& i) { i.loginService = servicesAssembly_->authorizationService(); }},
         {"passwordValidator",
          [this](auto& i) { i.passwordValidator = loginPasswordValidator(); }}});
}

std::shared_ptr<QVLoginPasswordPresenter> QVLoginPasswordAssembly::presenterLoginPasswordModule() {
    return define<QVLoginPasswordPresenter>(
        "presenterLoginPasswordModule",
        {{"view", [this](auto& p) { p.view = viewLoginPasswordModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorLoginPasswordModule(); }},
         {"router", [this](auto& p) { p.router = routerLoginPasswordModule(); }}});
}

std::shared_ptr<QVLoginPasswordRouter> QVLoginPasswordAssembly::routerLoginPasswordModule() {
    return define<QVLoginPasswordRouter>("routerLoginPasswordModule",
                                         {{"transitionHandler", [this](auto& r) {
                                               // The view controller is also what performs the
                                               // router's segues.
                                               r.transitionHandler = viewLoginPasswordModule();
                                           }}});
}

std::shared_ptr<QVRegexValidator> QVLoginPasswordAssembly::loginPasswordValidator() {
    // The one definition here that names a scope: Prototype asks for a new validator on each
    // request. The pattern matches any character, line breaks included, so a single space passes
    // and only empty text fails.
    return define<QVRegexValidator>("loginPasswordValidator", platform::Scope::Prototype,
                                    {{"regex", [](auto& v) { v.regex = kLoginPasswordPattern; }}});
}
