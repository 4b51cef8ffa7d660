/*
 * Builds the objects of one screen and connects them by setting their properties. Each accessor
 * passes define a key equal to its own name and a list of named injections, which call other
 * accessors for the objects they need. The view, presenter, interactor and router refer to one
 * another in circles, so they are joined through properties and could not all be passed to
 * constructors. Services come from the services_ collaborator; the validator and the factories are
 * defined here.
 */
#include "Classes/Presentation/Modules/AboutBusiness/Assembly/QVAboutBusinessAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVBusinessInfoValidator.h"
#include "Classes/Presentation/Modules/AboutBusiness/Interactor/QVAboutBusinessInteractor.h"
#include "Classes/Presentation/Modules/AboutBusiness/Presenter/QVAboutBusinessPresenter.h"
#include "Classes/Presentation/Modules/AboutBusiness/Router/QVAboutBusinessRouter.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessCellItemsFactory.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessComponentItemsFactory.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessDataDisplayManager.h"
#include "Classes/Presentation/Modules/AboutBusiness/View/QVAboutBusinessViewController.h"

void QVAboutBusinessAssembly::declare() {
    // Registers services_ as coming from another assembly. It starts out null, and the
    // interactor's injections dereference it, so it must be set before they run.
    collaborator(services_);
    // Lists every accessor the class declares; keep the two in step when adding one.
    accessors(&QVAboutBusinessAssembly::viewAboutBusinessModule,
              &QVAboutBusinessAssembly::interactorAboutBusinessModule,
              &QVAboutBusinessAssembly::presenterAboutBusinessModule,
              &QVAboutBusinessAssembly::routerAboutBusinessModule,
              &QVAboutBusinessAssembly::dataDisplayManagerAboutBusinessModule,
              &QVAboutBusinessAssembly::componentItemsFactoryAboutBusinessModule,
              &QVAboutBusinessAssembly::cellItemsFactoryAboutBusinessModule,
              &QVAboutBusinessAssembly::businessInfoValidator);
}

std::shared_ptr<QVAboutBusinessViewController> QVAboutBusinessAssembly::viewAboutBusinessModule() {
    // The presenter fills two roles here, as receiver of the view's output and as the module's
    // input. Its own definition asks for this view again, so define must answer a repeated key
    // during wiring without starting over, or the calls would never end.
    return define<QVAboutBusinessViewController>(
        "viewAboutBusinessModule",
        {{"output", [this](auto& v) { v.output = presenterAboutBusinessModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterAboutBusinessModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerAboutBusinessModule(); }}});
}

std::shared_ptr<QVAboutBusinessInteractor>
QVAboutBusinessAssembly::interactorAboutBusinessModule() {
    // Three services are taken from services_ when the injections run, not when the assembly is
    // declared. The validator comes from this assembly's own accessor.
    return define<QVAboutBusinessInteractor>(
        "interactorAboutBusinessModule",
        {{"output", [this](auto& i) { i.output = presenterAboutBusinessModule(); }},
         {"businessInfoValidator",
          [this](auto& i) { i.businessInfoValidator = businessInfoValidator(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }},
         {"countriesService",
          [this](auto& i) { i.countriesService = services_->countriesService(); }},
         {"catalogueService",
          [this](auto& i) { i.catalogueService = services_->catalogueService(); }}});
}

std::shared_ptr<QVAboutBusinessPresenter> QVAboutBusinessAssembly::presenterAboutBusinessModule() {
    // The presenter is the hub: the view, interactor and display manager all get it as their
    // output, and it holds the view, interactor and router in return.
    return define<QVAboutBusinessPresenter>(
        "presenterAboutBusinessModule",
        {{"view", [this](auto& p) { p.view = viewAboutBusinessModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorAboutBusinessModule(); }},
         {"router", [this](auto& p) { p.router = routerAboutBusinessModule(); }},
         {"componentItemsFactory", [this](auto& p) {
              p.componentItemsFactory = componentItemsFactoryAboutBusinessModule();
          }}});
}

std::shared_ptr<QVAboutBusinessRouter> QVAboutBusinessAssembly::routerAboutBusinessModule() {
    // The view controller serves as the transition handler, so the router starts its transitions
    // from the same screen the presenter drives.
    return define<QVAboutBusinessRouter>("routerAboutBusinessModule",
                                         {{"transitionHandler", [this](auto& r) {
                                               r.transitionHandler = viewAboutBusinessModule();
                                           }}});
}

std::shared_ptr<QVAboutBusinessDataDisplayManager>
QVAboutBusinessAssembly::dataDisplayManagerAboutBusinessModule() {
    // The display manager's output is the presenter, not the view that holds it, so what it
    // reports bypasses the view.
    return define<QVAboutBusinessDataDisplayManager>(
        "dataDisplayManagerAboutBusinessModule",
        {{"output", [this](auto& d) { d.output = presenterAboutBusinessModule(); }}});
}

std::shared_ptr<QVAboutBusinessComponentItemsFactory>
QVAboutBusinessAssembly::componentItemsFactoryAboutBusinessModule() {
    // Second link of a chain: the presenter holds this factory, which in turn holds the cell items
    // factory.
    return define<QVAboutBusinessComponentItemsFactory>(
        "componentItemsFactoryAboutBusinessModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryAboutBusinessModule(); }}});
}

std::shared_ptr<QVAboutBusinessCellItemsFactory>
QVAboutBusinessAssembly::cellItemsFactoryAboutBusinessModule() {
    // Nothing is injected, so this definition ends the chain and takes no part in the circles.
    return define<QVAboutBusinessCellItemsFactory>("cellItemsFactoryAboutBusinessModule", {});
}

std::shared_ptr<QVBusinessInfoValidator> QVAboutBusinessAssembly::businessInfoValidator() {
    return define<QVBusinessInfoValidator>("businessInfoValidator", {});
}
