/*
 * Builds the level chooser's objects and links them by injection. The presenter is the hub: the
 * view controller, the interactor and the display manager all report to it, and it reaches the
 * view, the interactor, the router and the section factory. Saving goes through the signup
 * service, the one object here taken from another assembly. The accessors call each other in
 * circles, which works only if define returns the object already being built in a resolution.
 */
#include "Classes/Presentation/Modules/InvestorLevel/Assembly/QVInvestorLevelAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/InvestorLevel/Interactor/QVInvestorLevelInteractor.h"
#include "Classes/Presentation/Modules/InvestorLevel/Presenter/QVInvestorLevelPresenter.h"
#include "Classes/Presentation/Modules/InvestorLevel/Router/QVInvestorLevelRouter.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelCellItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelDataDisplayManager.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelSectionItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"

void QVInvestorLevelAssembly::declare() {
    // Names the services assembly as a dependency; services_ has to be filled before the
    // interactor's injections run, as they dereference it.
    collaborator(services_);
    // Lists every accessor of this assembly, so a new one has to be added here too.
    accessors(&QVInvestorLevelAssembly::viewInvestorLevelModule,
              &QVInvestorLevelAssembly::interactorInvestorLevelModule,
              &QVInvestorLevelAssembly::presenterInvestorLevelModule,
              &QVInvestorLevelAssembly::routerInvestorLevelModule,
              &QVInvestorLevelAssembly::dataDisplayManagerInvestorLevelModule,
              &QVInvestorLevelAssembly::sectionItemsFactoryInvestorLevelModule,
              &QVInvestorLevelAssembly::cellItemsFactoryInvestorLevelModule);
}

std::shared_ptr<QVInvestorLevelViewController> QVInvestorLevelAssembly::viewInvestorLevelModule() {
    // The presenter is injected twice, once to receive the view's events and once as the module's
    // input; both must be the same object, or settings made through one would not reach the other.
    return define<QVInvestorLevelViewController>(
        "viewInvestorLevelModule",
        {{"output", [this](auto& v) { v.output = presenterInvestorLevelModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterInvestorLevelModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerInvestorLevelModule(); }}});
}

std::shared_ptr<QVInvestorLevelInteractor>
QVInvestorLevelAssembly::interactorInvestorLevelModule() {
    // The link to the presenter is weak in the interactor, while the signup service is shared with
    // it.
    return define<QVInvestorLevelInteractor>(
        "interactorInvestorLevelModule",
        {{"output", [this](auto& i) { i.output = presenterInvestorLevelModule(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }}});
}

std::shared_ptr<QVInvestorLevelPresenter> QVInvestorLevelAssembly::presenterInvestorLevelModule() {
    // Closes the circles: the view and the interactor requested here ask for this presenter in
    // turn. The lambdas capture this, so the assembly must be alive while they run.
    return define<QVInvestorLevelPresenter>(
        "presenterInvestorLevelModule",
        {{"view", [this](auto& p) { p.view = viewInvestorLevelModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorInvestorLevelModule(); }},
         {"router", [this](auto& p) { p.router = routerInvestorLevelModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryInvestorLevelModule(); }}});
}

std::shared_ptr<QVInvestorLevelRouter> QVInvestorLevelAssembly::routerInvestorLevelModule() {
    // The router moves between screens through the view controller, so it has to get the one that
    // is on screen; a second instance would have nothing to close or push from.
    return define<QVInvestorLevelRouter>("routerInvestorLevelModule",
                                         {{"transitionHandler", [this](auto& r) {
                                               r.transitionHandler = viewInvestorLevelModule();
                                           }}});
}

std::shared_ptr<QVInvestorLevelDataDisplayManager>
QVInvestorLevelAssembly::dataDisplayManagerInvestorLevelModule() {
    // Reports straight to the presenter, so events from the rows do not pass through the view
    // controller.
    return define<QVInvestorLevelDataDisplayManager>(
        "dataDisplayManagerInvestorLevelModule",
        {{"output", [this](auto& d) { d.output = presenterInvestorLevelModule(); }}});
}

std::shared_ptr<QVInvestorLevelSectionItemsFactory>
QVInvestorLevelAssembly::sectionItemsFactoryInvestorLevelModule() {
    // Sections and rows have separate factories; this one gets its rows from the cell factory.
    return define<QVInvestorLevelSectionItemsFactory>(
        "sectionItemsFactoryInvestorLevelModule",
        {{"cellItemsFactory",
          [this](auto& s) { s.cellItemsFactory = cellItemsFactoryInvestorLevelModule(); }}});
}

std::shared_ptr<QVInvestorLevelCellItemsFactory>
QVInvestorLevelAssembly::cellItemsFactoryInvestorLevelModule() {
    // The empty list says that this factory has no properties to inject, which ends the chain.
    return define<QVInvestorLevelCellItemsFactory>("cellItemsFactoryInvestorLevelModule", {});
}
