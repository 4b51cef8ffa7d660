/*
 * Wires the investor type module by describing each object once and filling in its properties from
 * the other accessors. The graph has cycles: the view asks for the presenter, and the presenter
 * asks for the view, the interactor and the router, which lead back to the view or the presenter.
 * That is why links are set on objects that already exist instead of being passed to constructors.
 * It also relies on define handing back the object in progress when the same name is asked for
 * again.
 */
#include "Classes/Presentation/Modules/InvestorType/Assembly/QVInvestorTypeAssembly.h"

#include "Classes/BusinessLogic/Models/State/QVInvestorTypeState.h"
#include "Classes/BusinessLogic/Models/State/QVInvsetorTypesStack.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/InvestorType/Interactor/QVInvestorTypeInteractor.h"
#include "Classes/Presentation/Modules/InvestorType/Presenter/QVInvestorTypePresenter.h"
#include "Classes/Presentation/Modules/InvestorType/Router/QVInvestorTypeRouter.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeCellItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeDataDisplayManager.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeSectionItemsFactory.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"

void QVInvestorTypeAssembly::declare() {
    collaborator(services_);
    // Lists every accessor defined below, so one that is added or removed has to be changed here
    // as well.
    accessors(&QVInvestorTypeAssembly::viewInvestorTypeModule,
              &QVInvestorTypeAssembly::interactorInvestorTypeModule,
              &QVInvestorTypeAssembly::presenterInvestorTypeModule,
              &QVInvestorTypeAssembly::routerInvestorTypeModule,
              &QVInvestorTypeAssembly::dataDisplayManagerInvestorTypeModule,
              &QVInvestorTypeAssembly::sectionItemsFactoryInvestorTypeModule,
              &QVInvestorTypeAssembly::cellItemsFactoryInvestorTypeModule,
              &QVInvestorTypeAssembly::investorTypeState,
              &QVInvestorTypeAssembly::investorTypesStack);
}

std::shared_ptr<QVInvestorTypeViewController> QVInvestorTypeAssembly::viewInvestorTypeModule() {
    // The string matches the accessor's own name, as it does in each definition here; every object
    // needs a distinct one.
    return define<QVInvestorTypeViewController>(
        "viewInvestorTypeModule",
        {{"output", [this](auto& v) { v.output = presenterInvestorTypeModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterInvestorTypeModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerInvestorTypeModule(); }}});
}

std::shared_ptr<QVInvestorTypeInteractor> QVInvestorTypeAssembly::interactorInvestorTypeModule() {
    return define<QVInvestorTypeInteractor>(
        "interactorInvestorTypeModule",
        {{"output", [this](auto& i) { i.output = presenterInvestorTypeModule(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }},
         {"investorTypesService",
          [this](auto& i) { i.investorTypesService = services_->investorTypesService(); }}});
}

std::shared_ptr<QVInvestorTypePresenter> QVInvestorTypeAssembly::presenterInvestorTypeModule() {
    return define<QVInvestorTypePresenter>(
        "presenterInvestorTypeModule",
        {{"view", [this](auto& p) { p.view = viewInvestorTypeModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorInvestorTypeModule(); }},
         {"router", [this](auto& p) { p.router = routerInvestorTypeModule(); }},
         {"state", [this](auto& p) { p.state = investorTypeState(); }}});
}

std::shared_ptr<QVInvestorTypeRouter> QVInvestorTypeAssembly::routerInvestorTypeModule() {
    return define<QVInvestorTypeRouter>("routerInvestorTypeModule",
                                        {{"transitionHandler", [this](auto& r) {
                                              // The router navigates from the module's own view
                                              // controller.
                                              r.transitionHandler = viewInvestorTypeModule();
                                          }}});
}

std::shared_ptr<QVInvestorTypeDataDisplayManager>
QVInvestorTypeAssembly::dataDisplayManagerInvestorTypeModule() {
    return define<QVInvestorTypeDataDisplayManager>(
        "dataDisplayManagerInvestorTypeModule",
        {{"output", [this](auto& d) { d.output = presenterInvestorTypeModule(); }},
         {"sectionItemsFactory",
          [this](auto& d) { d.sectionItemsFactory = sectionItemsFactoryInvestorTypeModule(); }}});
}

std::shared_ptr<QVInvestorTypeSectionItemsFactory>
QVInvestorTypeAssembly::sectionItemsFactoryInvestorTypeModule() {
    return define<QVInvestorTypeSectionItemsFactory>(
        "sectionItemsFactoryInvestorTypeModule",
        {{"cellItemsFactory",
          [this](auto& s) { s.cellItemsFactory = cellItemsFactoryInvestorTypeModule(); }},
         {"output", [this](auto& s) { s.output = dataDisplayManagerInvestorTypeModule(); }}});
}

std::shared_ptr<QVInvestorTypeCellItemsFactory>
QVInvestorTypeAssembly::cellItemsFactoryInvestorTypeModule() {
    return define<QVInvestorTypeCellItemsFactory>(
        "cellItemsFactoryInvestorTypeModule",
        {{"output", [this](auto& c) { c.output = dataDisplayManagerInvestorTypeModule(); }}});
}

std::shared_ptr<QVInvestorTypeState> QVInvestorTypeAssembly::investorTypeState() {
    return define<QVInvestorTypeState>(
        "investorTypeState",
        {{"investorTypesStack", [this](auto& s) { s.investorTypesStack = investorTypesStack(); }}});
}

std::shared_ptr<QVInvsetorTypesStack> QVInvestorTypeAssembly::investorTypesStack() {
    // Needs nothing from the other objects, so the chain of links ends here.
    return define<QVInvsetorTypesStack>("investorTypesStack", {});
}
