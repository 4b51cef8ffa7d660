/*
 * Describes how the objects of the e-mail page are created and joined. Each accessor passes define
 * a name and a list of setters, and each setter fills one field by calling another accessor. The
 * references run in circles, view to presenter and back, so which accessor is asked first should
 * not matter to the result.
 */
#include "Classes/Presentation/Modules/LoginEmail/Assembly/QVLoginEmailAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVEmailValidator.h"
#include "Classes/Presentation/Modules/LoginEmail/Interactor/QVLoginEmailInteractor.h"
#include "Classes/Presentation/Modules/LoginEmail/Presenter/QVLoginEmailPresenter.h"
#include "Classes/Presentation/Modules/LoginEmail/Router/QVLoginEmailRouter.h"
#include "Classes/Presentation/Modules/LoginEmail/View/QVLoginEmailViewController.h"

void QVLoginEmailAssembly::declare() {
    // The login service is taken from services_, so it has to be filled before the interactor's
    // setters run.
    collaborator(services_);
    accessors(&QVLoginEmailAssembly::viewLoginEmailModule,
              &QVLoginEmailAssembly::interactorLoginEmailModule,
              &QVLoginEmailAssembly::presenterLoginEmailModule,
              &QVLoginEmailAssembly::routerLoginEmailModule, &QVLoginEmailAssembly::emailValidator);
}

// The setters are lambdas for a reason: calling presenterLoginEmailModule() while building this
// list would call back into this method without end. The output and moduleInput fields come from
// the same accessor, so that events and configuration meet in one state.
std::shared_ptr<QVLoginEmailViewController> QVLoginEmailAssembly::viewLoginEmailModule() {
    return define<QVLoginEmailViewController>(
        "viewLoginEmailModule",
        {{"output", [this](auto& v) { v.output = presenterLoginEmailModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterLoginEmailModule(); }}});
}

std::shared_ptr<QVLoginEmailInteractor> QVLoginEmailAssembly::interactorLoginEmailModule() {
    return define<QVLoginEmailInteractor>(
        "interactorLoginEmailModule",
        {{"output", [this](auto& i) { i.output = presenterLoginEmailModule(); }},
         {"emailValidator", [this](auto& i) { i.emailValidator = emailValidator(); }},
         {"loginService",
          [this](auto& i) { i.loginService = services_->authorizationService(); }}});
}

std::shared_ptr<QVLoginEmailPresenter> QVLoginEmailAssembly::presenterLoginEmailModule() {
    return define<QVLoginEmailPresenter>(
        "presenterLoginEmailModule",
        {{"view", [this](auto& p) { p.view = viewLoginEmailModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorLoginEmailModule(); }},
         {"router", [this](auto& p) { p.router = routerLoginEmailModule(); }}});
}

std::shared_ptr<QVLoginEmailRouter> QVLoginEmailAssembly::routerLoginEmailModule() {
    // The view controller serves a second time here, as the screen the router's transitions start
    // from.
    return define<QVLoginEmailRouter>(
        "routerLoginEmailModule",
        {{"transitionHandler", [this](auto& r) { r.transitionHandler = viewLoginEmailModule(); }}});
}

std::shared_ptr<QVEmailValidator> QVLoginEmailAssembly::emailValidator() {
    return define<QVEmailValidator>("emailValidator");
}
