/*
 * Connects the view controller, interactor, presenter and router of the password change. Each
 * accessor gives define a name and a set of injections, and those injections call the other
 * accessors. The calls form a circle, so the wiring depends on define resolving a name that is
 * already being built without starting over.
 */
#include "Classes/Presentation/Modules/ChangePassword/Assembly/QVChangePasswordAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Classes/Presentation/Modules/ChangePassword/Interactor/QVChangePasswordInteractor.h"
#include "Classes/Presentation/Modules/ChangePassword/Presenter/QVChangePasswordPresenter.h"
#include "Classes/Presentation/Modules/ChangePassword/Router/QVChangePasswordRouter.h"
#include "Classes/Presentation/Modules/ChangePassword/View/QVChangePasswordViewController.h"

void QVChangePasswordAssembly::declare() {
    // The interactor's injections call into both collaborators, so both must be set before it is
    // built.
    collaborator(services);
    collaborator(validatorsAssembly);
    accessors(&QVChangePasswordAssembly::viewChangePasswordModule,
              &QVChangePasswordAssembly::interactorChangePasswordModule,
              &QVChangePasswordAssembly::presenterChangePasswordModule,
              &QVChangePasswordAssembly::routerChangePasswordModule);
}

std::shared_ptr<QVChangePasswordViewController>
QVChangePasswordAssembly::viewChangePasswordModule() {
    return define<QVChangePasswordViewController>(
        "viewChangePasswordModule",
        {{"output", [this](auto& v) { v.output = presenterChangePasswordModule(); }},
         {"moduleInput", [this](auto& v) {
              // The presenter fills both roles: the view reports to it as output and exposes it as
              // the module input.
              v.moduleInput = std::static_pointer_cast<QVChangePasswordModuleInput>(
                  presenterChangePasswordModule());
          }}});
}

std::shared_ptr<QVChangePasswordInteractor>
QVChangePasswordAssembly::interactorChangePasswordModule() {
    // The interactor holds its output weakly while the presenter holds the interactor strongly, so
    // the pair makes no ownership cycle.
    return define<QVChangePasswordInteractor>(
        "interactorChangePasswordModule",
        {{"output", [this](auto& i) { i.output = presenterChangePasswordModule(); }},
         {"accountService", [this](auto& i) { i.accountService = services->accountService(); }},
         {"passwordValidator",
          [this](auto& i) { i.passwordValidator = validatorsAssembly->passwordValidator(); }}});
}

std::shared_ptr<QVChangePasswordPresenter>
QVChangePasswordAssembly::presenterChangePasswordModule() {
    // Ownership runs from the view to the presenter and on to the interactor and router. The
    // presenter's link back to the view is weak, so the screen can be freed.
    return define<QVChangePasswordPresenter>(
        "presenterChangePasswordModule",
        {{"view", [this](auto& p) { p.view = viewChangePasswordModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorChangePasswordModule(); }},
         {"router", [this](auto& p) { p.router = routerChangePasswordModule(); }}});
}

std::shared_ptr<QVChangePasswordRouter> QVChangePasswordAssembly::routerChangePasswordModule() {
    return define<QVChangePasswordRouter>("routerChangePasswordModule",
                                          {{"transitionHandler", [this](auto& r) {
                                                // The view controller serves as the transition
                                                // handler, held weakly so that the router doesn't
                                                // keep the screen alive.
                                                r.transitionHandler = viewChangePasswordModule();
                                            }}});
}
