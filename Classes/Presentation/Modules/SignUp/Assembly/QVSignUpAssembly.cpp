/*
 * Builds the four objects of the name step and joins them in a ring: the view points to the
 * presenter, the presenter to the view, interactor and router, and the interactor and router point
 * back. Each factory gives its object a string key and a list of setters that call the other
 * factories. Because those calls form a cycle, the wiring relies on define reusing the object
 * under a key instead of building it again.
 */
#include "Classes/Presentation/Modules/SignUp/Assembly/QVSignUpAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Classes/Presentation/Modules/SignUp/Interactor/QVSignUpInteractor.h"
#include "Classes/Presentation/Modules/SignUp/Presenter/QVSignUpPresenter.h"
#include "Classes/Presentation/Modules/SignUp/Router/QVSignUpRouter.h"
#include "Classes/Presentation/Modules/SignUp/View/QVSignUpViewController.h"

void QVSignUpAssembly::declare() {
    collaborator(services_);
    collaborator(validators_);
    accessors(&QVSignUpAssembly::viewSignUpModule, &QVSignUpAssembly::interactorSignUpModule,
              &QVSignUpAssembly::presenterSignUpModule, &QVSignUpAssembly::routerSignUpModule);
}

// One presenter fills both roles, so the email given through moduleInput lands in the same state
// that the screen's edits go to.
std::shared_ptr<QVSignUpViewController> QVSignUpAssembly::viewSignUpModule() {
    return define<QVSignUpViewController>(
        "viewSignUpModule",
        {{"output", [this](auto& v) { v.output = presenterSignUpModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterSignUpModule(); }}});
}

std::shared_ptr<QVSignUpInteractor> QVSignUpAssembly::interactorSignUpModule() {
    return define<QVSignUpInteractor>(
        "interactorSignUpModule",
        {{"output", [this](auto& i) { i.output = presenterSignUpModule(); }},
         {"passwordValidator",
          [this](auto& i) { i.passwordValidator = validators_->passwordValidator(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }}});
}

// Ownership runs from view to presenter to interactor and router; the presenter's view pointer is
// weak, or the ring would keep itself alive.
std::shared_ptr<QVSignUpPresenter> QVSignUpAssembly::presenterSignUpModule() {
    return define<QVSignUpPresenter>(
        "presenterSignUpModule",
        {{"view", [this](auto& p) { p.view = viewSignUpModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorSignUpModule(); }},
         {"router", [this](auto& p) { p.router = routerSignUpModule(); }}});
}

std::shared_ptr<QVSignUpRouter> QVSignUpAssembly::routerSignUpModule() {
    return define<QVSignUpRouter>(
        "routerSignUpModule",
        {{"transitionHandler", [this](auto& r) { r.transitionHandler = viewSignUpModule(); }}});
}
