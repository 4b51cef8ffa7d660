/*
 * Builds the objects of the account screen and links them to one another. Each method gives define
 * a string key and a list of named injections, and the injections call the sibling methods for
 * what they need. The links run in circles, for example view to presenter and back, so the wiring
 * relies on a key leading to the object already being built; otherwise the calls would never end.
 * Row events run from the two item factories to the display manager and from there to the
 * presenter.
 */
#include "Classes/Presentation/Modules/Account/Assembly/QVAccountAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractor.h"
#include "Classes/Presentation/Modules/Account/Presenter/QVAccountPresenter.h"
#include "Classes/Presentation/Modules/Account/Router/QVAccountRouter.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountCellItemsFactory.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountDataDisplayManager.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Account/View/QVAccountViewController.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"

// The two collaborators are the outside assemblies that the injections below read from. A new
// module method has to be added to the accessor list as well as defined.
void QVAccountAssembly::declare() {
    collaborator(services);
    collaborator(analytics);
    accessors(&QVAccountAssembly::viewAccountModule, &QVAccountAssembly::interactorAccountModule,
              &QVAccountAssembly::presenterAccountModule, &QVAccountAssembly::routerAccountModule,
              &QVAccountAssembly::dataDisplayManagerAccountModule,
              &QVAccountAssembly::sectionItemsFactoryAccountModule,
              &QVAccountAssembly::cellItemsFactoryAccountModule);
}

// The same presenter serves as both the view's output and its module input, so setup calls and
// user events reach one object.
std::shared_ptr<QVAccountViewController> QVAccountAssembly::viewAccountModule() {
    return define<QVAccountViewController>(
        "viewAccountModule",
        {{"output", [this](auto& v) { v.output = presenterAccountModule(); }},
         {"moduleInput",
          [this](auto& v) {
              // The presenter has several bases, and the cast names the one wanted here. It goes
              // up to a base class, so it needs no runtime check.
              v.moduleInput =
                  std::static_pointer_cast<QVAccountModuleInput>(presenterAccountModule());
          }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerAccountModule(); }},
         {"analyticsOutput",
          [this](auto& v) { v.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

// The output is a weak pointer in the interactor, so this link back does not keep the presenter
// alive. The services come from the shared collaborator rather than being defined here.
std::shared_ptr<QVAccountInteractor> QVAccountAssembly::interactorAccountModule() {
    return define<QVAccountInteractor>(
        "interactorAccountModule",
        {{"output", [this](auto& i) { i.output = presenterAccountModule(); }},
         {"accountService", [this](auto& i) { i.accountService = services->accountService(); }},
         {"authorizationService",
          [this](auto& i) { i.authorizationService = services->authorizationService(); }},
         {"systemInfoService",
          [this](auto& i) { i.systemInfoService = services->systemInfoService(); }},
         {"phoneNumberService",
          [this](auto& i) { i.phoneNumberService = services->phoneNumbersService(); }},
         {"sessionStorage", [this](auto& i) { i.sessionStorage = services->sessionStorage(); }},
         {"logsService", [this](auto& i) { i.logsService = services->logsService(); }}});
}

// The presenter holds its interactor and router by shared pointer but its view only weakly, which
// keeps the presenter from owning the screen that refers to it.
std::shared_ptr<QVAccountPresenter> QVAccountAssembly::presenterAccountModule() {
    return define<QVAccountPresenter>(
        "presenterAccountModule",
        {{"view", [this](auto& p) { p.view = viewAccountModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorAccountModule(); }},
         {"router", [this](auto& p) { p.router = routerAccountModule(); }},
         {"analyticsOutput",
          [this](auto& p) { p.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

// The router starts its transitions from the account view controller, so that controller is its
// handler.
std::shared_ptr<QVAccountRouter> QVAccountAssembly::routerAccountModule() {
    return define<QVAccountRouter>(
        "routerAccountModule",
        {{"transitionHandler", [this](auto& r) { r.setTransitionHandler(viewAccountModule()); }}});
}

std::shared_ptr<QVAccountDataDisplayManager> QVAccountAssembly::dataDisplayManagerAccountModule() {
    return define<QVAccountDataDisplayManager>(
        "dataDisplayManagerAccountModule",
        {{"output", [this](auto& m) { m.output = presenterAccountModule(); }},
         {"sectionItemsFactory",
          [this](auto& m) { m.sectionItemsFactory = sectionItemsFactoryAccountModule(); }}});
}

std::shared_ptr<QVAccountSectionItemsFactory>
QVAccountAssembly::sectionItemsFactoryAccountModule() {
    // The factory's output is the display manager that also holds this factory, which is another
    // circle resolved through the keys.
    return define<QVAccountSectionItemsFactory>(
        "sectionItemsFactoryAccountModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryAccountModule(); }},
         {"output", [this](auto& f) { f.output = dataDisplayManagerAccountModule(); }}});
}

std::shared_ptr<QVAccountCellItemsFactory> QVAccountAssembly::cellItemsFactoryAccountModule() {
    // Cells report to the display manager, not straight to the presenter.
    return define<QVAccountCellItemsFactory>(
        "cellItemsFactoryAccountModule",
        {{"output", [this](auto& f) { f.output = dataDisplayManagerAccountModule(); }}});
}
