/*
 * Describes how the objects of the about-your-school step are made and joined. Each accessor
 * passes define a key and a list of named setters, and the setters call other accessors to get the
 * neighbours. The presenter stands in the middle: the view, interactor and data display manager
 * get it as output, and it gets the view, interactor and router. Because these links run in
 * circles, the wiring depends on one key standing for one object while the step is put together.
 */
#include "Classes/Presentation/Modules/AboutStudent/Assembly/QVAboutStudentAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/Validators/QVStudentInfoValidator.h"
#include "Classes/Presentation/Modules/AboutStudent/Interactor/QVAboutStudentInteractor.h"
#include "Classes/Presentation/Modules/AboutStudent/Presenter/QVAboutStudentPresenter.h"
#include "Classes/Presentation/Modules/AboutStudent/Router/QVAboutStudentRouter.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentCellItemsFactory.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentComponentItemsFactory.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentDataDisplayManager.h"
#include "Classes/Presentation/Modules/AboutStudent/View/QVAboutStudentViewController.h"

// Names the services assembly as a collaborator and lists the eight accessors. A new accessor
// belongs in this list as well as in the header.
void QVAboutStudentAssembly::declare() {
    collaborator(services_);
    accessors(&QVAboutStudentAssembly::viewAboutStudentModule,
              &QVAboutStudentAssembly::interactorAboutStudentModule,
              &QVAboutStudentAssembly::presenterAboutStudentModule,
              &QVAboutStudentAssembly::routerAboutStudentModule,
              &QVAboutStudentAssembly::dataDisplayManagerAboutStudentModule,
              &QVAboutStudentAssembly::componentItemsFactoryAboutStudentModule,
              &QVAboutStudentAssembly::cellItemsFactoryAboutStudentModule,
              &QVAboutStudentAssembly::studentInfoValidator);
}

// output and moduleInput are both set from the presenter accessor, so screen events and the
// module's input meet in one object.
std::shared_ptr<QVAboutStudentViewController> QVAboutStudentAssembly::viewAboutStudentModule() {
    return define<QVAboutStudentViewController>(
        "viewAboutStudentModule",
        {{"output", [this](auto& v) { v.output = presenterAboutStudentModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterAboutStudentModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerAboutStudentModule(); }}});
}

// The setters read services_ when they run and not when they are listed, so services_ has to be
// filled before this object is wired.
std::shared_ptr<QVAboutStudentInteractor> QVAboutStudentAssembly::interactorAboutStudentModule() {
    return define<QVAboutStudentInteractor>(
        "interactorAboutStudentModule",
        {{"output", [this](auto& i) { i.output = presenterAboutStudentModule(); }},
         {"studentInfoValidator",
          [this](auto& i) { i.studentInfoValidator = studentInfoValidator(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }},
         {"countriesService",
          [this](auto& i) { i.countriesService = services_->countriesService(); }}});
}

// Closes three circles: the view and interactor point back here through output, and the router
// comes back by way of the view.
std::shared_ptr<QVAboutStudentPresenter> QVAboutStudentAssembly::presenterAboutStudentModule() {
    return define<QVAboutStudentPresenter>(
        "presenterAboutStudentModule",
        {{"view", [this](auto& p) { p.view = viewAboutStudentModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorAboutStudentModule(); }},
         {"router", [this](auto& p) { p.router = routerAboutStudentModule(); }}});
}

std::shared_ptr<QVAboutStudentRouter> QVAboutStudentAssembly::routerAboutStudentModule() {
    return define<QVAboutStudentRouter>("routerAboutStudentModule",
                                        {{"transitionHandler", [this](auto& r) {
                                              // The view controller serves as the transition
                                              // handler, so the router works from the screen that
                                              // is showing.
                                              r.transitionHandler = viewAboutStudentModule();
                                          }}});
}

// Starts a second circle: this manager gets the component items factory, which gets the cell items
// factory, whose output is this manager again.
std::shared_ptr<QVAboutStudentDataDisplayManager>
QVAboutStudentAssembly::dataDisplayManagerAboutStudentModule() {
    return define<QVAboutStudentDataDisplayManager>(
        "dataDisplayManagerAboutStudentModule",
        {{"output", [this](auto& d) { d.output = presenterAboutStudentModule(); }},
         {"componentItemsFactory", [this](auto& d) {
              d.componentItemsFactory = componentItemsFactoryAboutStudentModule();
          }}});
}

std::shared_ptr<QVAboutStudentComponentItemsFactory>
QVAboutStudentAssembly::componentItemsFactoryAboutStudentModule() {
    return define<QVAboutStudentComponentItemsFactory>(
        "componentItemsFactoryAboutStudentModule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryAboutStudentModule(); }}});
}

// Its output is the data display manager and not the presenter, so cell events pass through the
// manager first.
std::shared_ptr<QVAboutStudentCellItemsFactory>
QVAboutStudentAssembly::cellItemsFactoryAboutStudentModule() {
    return define<QVAboutStudentCellItemsFactory>(
        "cellItemsFactoryAboutStudentModule",
        {{"output", [this](auto& f) { f.output = dataDisplayManagerAboutStudentModule(); }}});
}

// Has no setters because it needs no neighbours.
std::shared_ptr<QVStudentInfoValidator> QVAboutStudentAssembly::studentInfoValidator() {
    return define<QVStudentInfoValidator>("studentInfoValidator", {});
}
