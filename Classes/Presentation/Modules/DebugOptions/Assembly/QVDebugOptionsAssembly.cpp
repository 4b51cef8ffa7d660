/*
 * Describes the objects of the debug options screen and how they are linked. A tapped row calls
 * the data display manager, whose output is the presenter; the presenter then uses the interactor
 * to change a setting and the router to close the screen. The two item factories sit behind the
 * manager: it asks the section factory, which in turn uses the cell factory. Many links run in
 * both directions, so they are set on objects that already exist, one lambda per link.
 */
#include "Classes/Presentation/Modules/DebugOptions/Assembly/QVDebugOptionsAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorageAppVersionTest.h"
#include "Classes/Presentation/Modules/DebugOptions/Interactor/QVDebugOptionsInteractor.h"
#include "Classes/Presentation/Modules/DebugOptions/Presenter/QVDebugOptionsPresenter.h"
#include "Classes/Presentation/Modules/DebugOptions/Router/QVDebugOptionsRouter.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsCellItemsFactory.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsDataDisplayManager.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/DebugOptions/View/QVDebugOptionsViewController.h"

// Registers the services collaborator and the builder methods. A builder added to this class
// belongs in the accessors list as well.
void QVDebugOptionsAssembly::declare() {
    collaborator(services_);
    accessors(&QVDebugOptionsAssembly::viewDebugOptionsModule,
              &QVDebugOptionsAssembly::interactorDebugOptionsModule,
              &QVDebugOptionsAssembly::presenterDebugOptionsModule,
              &QVDebugOptionsAssembly::routerDebugOptionsModule,
              &QVDebugOptionsAssembly::dataDisplayManagerDebugOptionsModule,
              &QVDebugOptionsAssembly::sectionItemsFactoryDebugOptionsModule,
              &QVDebugOptionsAssembly::cellItemsFactoryDebugOptionsModule);
}

std::shared_ptr<QVDebugOptionsViewController> QVDebugOptionsAssembly::viewDebugOptionsModule() {
    // The presenter fills two roles here, as receiver of the view's events and as the module's
    // input; the table's content comes from the separate data display manager.
    return define<QVDebugOptionsViewController>(
        "viewDebugOptionsModule",
        {{"output", [this](auto& v) { v.output = presenterDebugOptionsModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterDebugOptionsModule(); }},
         {"dataDisplayManager",
          [this](auto& v) { v.dataDisplayManager = dataDisplayManagerDebugOptionsModule(); }}});
}

std::shared_ptr<QVDebugOptionsInteractor> QVDebugOptionsAssembly::interactorDebugOptionsModule() {
    // Both dependencies come from the services assembly rather than being built here, so the
    // settings reach the service objects it hands out and not private copies.
    return define<QVDebugOptionsInteractor>(
        "interactorDebugOptionsModule",
        {{"feedService", [this](auto& i) { i.feedService = services_->feedService(); }},
         {"sessionStorage", [this](auto& i) {
              // Only a storage that is also a QVSessionStorageAppVersionTest can have its version
              // replaced. For another kind the cast gives null, and setAppVersion then finds
              // sessionStorage missing.
              i.sessionStorage = std::dynamic_pointer_cast<QVSessionStorageAppVersionTest>(
                  services_->sessionStorage());
          }}});
}

std::shared_ptr<QVDebugOptionsPresenter> QVDebugOptionsAssembly::presenterDebugOptionsModule() {
    // The presenter owns the interactor and the router but holds the view weakly, so the view must
    // be kept alive from elsewhere.
    return define<QVDebugOptionsPresenter>(
        "presenterDebugOptionsModule",
        {{"view", [this](auto& p) { p.view = viewDebugOptionsModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorDebugOptionsModule(); }},
         {"router", [this](auto& p) { p.router = routerDebugOptionsModule(); }}});
}

std::shared_ptr<QVDebugOptionsRouter> QVDebugOptionsAssembly::routerDebugOptionsModule() {
    return define<QVDebugOptionsRouter>("routerDebugOptionsModule",
                                        {{"transitionHandler", [this](auto& r) {
                                              // The screen itself carries out transitions. The
                                              // router stores it weakly and closes nothing once it
                                              // is gone.
                                              r.transitionHandler = viewDebugOptionsModule();
                                          }}});
}

std::shared_ptr<QVDebugOptionsDataDisplayManager>
QVDebugOptionsAssembly::dataDisplayManagerDebugOptionsModule() {
    // The manager stands between the rows and the presenter: its output is the presenter, while
    // both item factories have the manager as their output.
    return define<QVDebugOptionsDataDisplayManager>(
        "dataDisplayManagerDebugOptionsModule",
        {{"output", [this](auto& d) { d.output = presenterDebugOptionsModule(); }},
         {"sectionItemsFactory",
          [this](auto& d) { d.sectionItemsFactory = sectionItemsFactoryDebugOptionsModule(); }}});
}

std::shared_ptr<QVDebugOptionsSectionItemsFactory>
QVDebugOptionsAssembly::sectionItemsFactoryDebugOptionsModule() {
    // Passes row building on to the cell factory and reports to the same manager that uses it,
    // which makes this pair of definitions circular.
    return define<QVDebugOptionsSectionItemsFactory>(
        "sectionItemsFactoryDebugOptionsModule",
        {{"cellItemsFactory",
          [this](auto& s) { s.cellItemsFactory = cellItemsFactoryDebugOptionsModule(); }},
         {"output", [this](auto& s) { s.output = dataDisplayManagerDebugOptionsModule(); }}});
}

std::shared_ptr<QVDebugOptionsCellItemsFactory>
QVDebugOptionsAssembly::cellItemsFactoryDebugOptionsModule() {
    // The output set here is copied into each row's tap handler when the rows are built, so it has
    // to be in place before cellItemsFromObjects is called.
    return define<QVDebugOptionsCellItemsFactory>(
        "cellItemsFactoryDebugOptionsModule",
        {{"output", [this](auto& c) { c.output = dataDisplayManagerDebugOptionsModule(); }}});
}
