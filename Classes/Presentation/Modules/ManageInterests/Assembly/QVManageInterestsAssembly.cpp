/*
 * Describes the interests screen as a graph of definitions, each naming an object and the
 * properties to fill in. The view and the display manager send events to the presenter, which
 * drives the interactor and the router, and the interactor answers the presenter. The definitions
 * refer to each other in circles, such as view to presenter and back to view, so each property is
 * set by a lambda that calls the other definition.
 */
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/ManageInterests/Assembly/QVManageInterestsSubmoduleFactory.h"
#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractor.h"
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsPresenter.h"
#include "Classes/Presentation/Modules/ManageInterests/Router/QVManageInterestsRouter.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsCellItemsFactory.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsDataDisplayManager.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/ManageInterests/View/QVManageInterestsViewController.h"

// Registers the two outside collaborators first, then every definition method of this class. A new
// definition has to be added to this list as well as to the header.
void QVManageInterestsAssembly::declare() {
    collaborator(services_);
    collaborator(submoduleFactory_);
    accessors(&QVManageInterestsAssembly::viewManageInterestsModule,
              &QVManageInterestsAssembly::interactorManageInterestsModule,
              &QVManageInterestsAssembly::presenterManageInterestsModule,
              &QVManageInterestsAssembly::routerManageInterestsModule,
              &QVManageInterestsAssembly::dataDisplayManagerManageInterestsModule,
              &QVManageInterestsAssembly::sectionItemsFactoryManageInterestsModule,
              &QVManageInterestsAssembly::cellItemsFactoryManageInterestsModule);
}

// The presenter fills two roles here: it receives the view's events as output and the opening
// screen's settings as moduleInput. Both have to be the same presenter, or the configured type and
// member wouldn't be there when the view reports ready.
std::shared_ptr<QVManageInterestsViewController>
QVManageInterestsAssembly::viewManageInterestsModule() {
    return define<QVManageInterestsViewController>(
        "viewManageInterestsModule",
        {{"output", [this](auto& v) { v.output = presenterManageInterestsModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterManageInterestsModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerManageInterestsModule(); }}});
}

// The three services are read from services_ when the lambdas run, not when the definition is
// written down. The signupService member is inherited by the interactor; its own header declares
// only the other two.
std::shared_ptr<QVManageInterestsInteractor>
QVManageInterestsAssembly::interactorManageInterestsModule() {
    return define<QVManageInterestsInteractor>(
        "interactorManageInterestsModule",
        {{"output", [this](auto& i) { i.output = presenterManageInterestsModule(); }},
         {"tagsService", [this](auto& i) { i.tagsService = services_->tagsService(); }},
         {"accountService", [this](auto& i) { i.accountService = services_->accountService(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }}});
}

// The presenter holds the view weakly, so this link doesn't keep the screen alive. The submodule
// factory is passed on as it is, and the presenter accepts a null one: it then builds no table
// sections.
std::shared_ptr<QVManageInterestsPresenter>
QVManageInterestsAssembly::presenterManageInterestsModule() {
    return define<QVManageInterestsPresenter>(
        "presenterManageInterestsModule",
        {{"view", [this](auto& p) { p.view = viewManageInterestsModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorManageInterestsModule(); }},
         {"router", [this](auto& p) { p.router = routerManageInterestsModule(); }},
         {"submoduleFactory", [this](auto& p) { p.submoduleFactory = submoduleFactory_; }}});
}

std::shared_ptr<QVManageInterestsRouter> QVManageInterestsAssembly::routerManageInterestsModule() {
    return define<QVManageInterestsRouter>("routerManageInterestsModule",
                                           {{"transitionHandler", [this](auto& r) {
                                                 // The view controller is what the router moves from,
                                                 // so the router depends on the view and not on the
                                                 // presenter.
                                                 r.transitionHandler = viewManageInterestsModule();
                                             }}});
}

// Sits between the table items and the presenter: the item factories below report to this object,
// and its own output is the presenter.
std::shared_ptr<QVManageInterestsDataDisplayManager>
QVManageInterestsAssembly::dataDisplayManagerManageInterestsModule() {
    return define<QVManageInterestsDataDisplayManager>(
        "dataDisplayManagerManageInterestsModule",
        {{"output", [this](auto& m) { m.output = presenterManageInterestsModule(); }},
         {"sectionItemsFactory", [this](auto& m) {
              m.sectionItemsFactory = sectionItemsFactoryManageInterestsModule();
          }}});
}

// Gets the cell factory for the rows it needs and shares its output, the display manager, with
// that factory.
std::shared_ptr<QVManageInterestsSectionItemsFactory>
QVManageInterestsAssembly::sectionItemsFactoryManageInterestsModule() {
    return define<QVManageInterestsSectionItemsFactory>(
        "sectionItemsFactoryManageInterestsModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryManageInterestsModule(); }},
         {"output", [this](auto& f) { f.output = dataDisplayManagerManageInterestsModule(); }}});
}

// The end of the chain: it needs no other factory, only the display manager to report to.
std::shared_ptr<QVManageInterestsCellItemsFactory>
QVManageInterestsAssembly::cellItemsFactoryManageInterestsModule() {
    return define<QVManageInterestsCellItemsFactory>(
        "cellItemsFactoryManageInterestsModule",
        {{"output", [this](auto& f) { f.output = dataDisplayManagerManageInterestsModule(); }}});
}
