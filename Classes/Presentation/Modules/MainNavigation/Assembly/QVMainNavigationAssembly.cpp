/*
 * Builds the root navigation module by describing four objects and the properties to fill in on
 * each. The view leads to the presenter, the presenter to the interactor and router, and these
 * lead back to the presenter and the view, so the definitions form a cycle. Session and
 * authorization services are drawn from the services assembly.
 */
#include "Classes/Presentation/Modules/MainNavigation/Assembly/QVMainNavigationAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/MainNavigation/Interactor/QVMainNavigationInteractor.h"
#include "Classes/Presentation/Modules/MainNavigation/Presenter/QVMainNavigationPresenter.h"
#include "Classes/Presentation/Modules/MainNavigation/Router/QVMainNavigationRouter.h"
#include "Classes/Presentation/Modules/MainNavigation/View/QVMainNavigationViewController.h"

// The services assembly is named as a collaborator because the interactor's setters dereference
// servicesAssembly_ without a check. The accessors list the module's four getters; one added to
// this class belongs here too.
void QVMainNavigationAssembly::declare() {
    collaborator(servicesAssembly_);
    accessors(&QVMainNavigationAssembly::viewMainNavigationModule,
              &QVMainNavigationAssembly::interactorMainNavigationModule,
              &QVMainNavigationAssembly::presenterMainNavigationModule,
              &QVMainNavigationAssembly::routerMainNavigationModule);
}

std::shared_ptr<QVMainNavigationViewController>
QVMainNavigationAssembly::viewMainNavigationModule() {
    // The getters call each other through these setters, so they depend on define handing back the
    // object already being built under a name; a fresh object for each call would recurse without
    // end.
    return define<QVMainNavigationViewController>(
        "viewMainNavigationModule",
        {{"output", [this](auto& v) { v.output = presenterMainNavigationModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterMainNavigationModule(); }}});
}

std::shared_ptr<QVMainNavigationInteractor>
QVMainNavigationAssembly::interactorMainNavigationModule() {
    return define<QVMainNavigationInteractor>(
        "interactorMainNavigationModule",
        {{"output", [this](auto& i) { i.output = presenterMainNavigationModule(); }},
         {"sessionStorage",
          [this](auto& i) { i.sessionStorage = servicesAssembly_->sessionStorage(); }},
         {"deAuthorizationService",
          [this](auto& i) {
              i.deAuthorizationService = servicesAssembly_->deAuthorizationService();
          }},
         {"authorizationService", [this](auto& i) {
              i.authorizationService = servicesAssembly_->authorizationService();
          }}});
}

std::shared_ptr<QVMainNavigationPresenter>
QVMainNavigationAssembly::presenterMainNavigationModule() {
    return define<QVMainNavigationPresenter>(
        "presenterMainNavigationModule",
        {{"view", [this](auto& p) { p.view = viewMainNavigationModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorMainNavigationModule(); }},
         {"router", [this](auto& p) { p.router = routerMainNavigationModule(); }}});
}

std::shared_ptr<QVMainNavigationRouter> QVMainNavigationAssembly::routerMainNavigationModule() {
    return define<QVMainNavigationRouter>("routerMainNavigationModule",
                                          {{"transitionHandler", [this](auto& r) {
                                                // The view controller itself is the handler through
                                                // which the router moves between screens.
                                                r.transitionHandler = viewMainNavigationModule();
                                            }}});
}
