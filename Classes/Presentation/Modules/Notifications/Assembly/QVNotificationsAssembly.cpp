/*
 * Wires the notifications screen together, giving each object a string key and a list of named
 * injections. Each injection is a lambda that fills one field of the object by calling another
 * accessor here or a collaborator. The graph is circular: the view refers to the presenter, the
 * presenter to the view, and the display manager to factories that refer back to it. The wiring
 * therefore depends on `define` giving the same instance for a key while one graph is being
 * filled; fresh objects on each call would never end the recursion.
 */
#include "Classes/Presentation/Modules/Notifications/Assembly/QVNotificationsAssembly.h"

#include "Classes/BusinessLogic/Models/States/Notifications/QVNotificationsState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/Notifications/Interactor/QVNotificationsInteractor.h"
#include "Classes/Presentation/Modules/Notifications/Presenter/QVNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Notifications/Router/QVNotificationsRouter.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsCellItemsFactory.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManager.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

// Names the collaborators and lists all eight building methods of this class; the list and the
// header's accessors should stay in step.
void QVNotificationsAssembly::declare() {
    // The injections below dereference these three without a null check, so they must be in place
    // before an object that uses them is built.
    collaborator(services);
    collaborator(analytics);
    collaborator(pageModulesFactoryAssembly);
    accessors(&QVNotificationsAssembly::viewNotificationsModule,
              &QVNotificationsAssembly::interactorNotificationsModule,
              &QVNotificationsAssembly::presenterNotificationsModule,
              &QVNotificationsAssembly::routerNotificationsModule,
              &QVNotificationsAssembly::dataDisplayManagerNotificationsModule,
              &QVNotificationsAssembly::sectionItemsFactoryNotificationsModule,
              &QVNotificationsAssembly::cellItemsFactoryNotificationsModule,
              &QVNotificationsAssembly::notificationsState);
}

// The presenter is injected twice, once for screen events and once for configuration. Both fields
// must reach the same presenter, because the badge count asked for through one and the events sent
// through the other act on one state.
std::shared_ptr<QVNotificationsViewController> QVNotificationsAssembly::viewNotificationsModule() {
    return define<QVNotificationsViewController>(
        "viewNotificationsModule",
        {{"output",
          [this](auto& view) {
              // The explicit conversion narrows the presenter to the one base interface this field
              // is meant to see.
              view.output =
                  std::shared_ptr<QVNotificationsViewOutput>(presenterNotificationsModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput =
                  std::shared_ptr<QVNotificationsModuleInput>(presenterNotificationsModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerNotificationsModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

// The presenter holds the interactor strongly while the interactor's `output` is weak, so this
// pair forms no ownership cycle.
std::shared_ptr<QVNotificationsInteractor>
QVNotificationsAssembly::interactorNotificationsModule() {
    return define<QVNotificationsInteractor>(
        "interactorNotificationsModule",
        {{"output",
          [this](auto& interactor) {
              interactor.output =
                  std::shared_ptr<QVNotificationsInteractorOutput>(presenterNotificationsModule());
          }},
         {"notificationsStorageService", [this](auto& interactor) {
              // The storage belongs to the services collaborator, not to this screen, so changes
              // made through it can outlive the module.
              interactor.notificationsStorageService = services->notificationsStorageService();
          }}});
}

// The presenter is the hub of the graph: it owns the interactor, router and state it receives
// here, but not the view.
std::shared_ptr<QVNotificationsPresenter> QVNotificationsAssembly::presenterNotificationsModule() {
    return define<QVNotificationsPresenter>(
        "presenterNotificationsModule",
        {{"view",
          [this](auto& presenter) {
              // `presenter.view` is a weak pointer, so this temporary shared pointer keeps nothing
              // alive; the view needs another owner.
              presenter.view = std::shared_ptr<QVNotificationsViewInput>(viewNotificationsModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorNotificationsModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerNotificationsModule(); }},
         {"state", [this](auto& presenter) { presenter.state = notificationsState(); }},
         {"analyticsOutput", [this](auto& presenter) {
              presenter.analyticsOutput = analytics->analyticsModuleInput();
          }}});
}

// The router works from the screen's own view controller, so its transitions start at the
// notifications screen.
std::shared_ptr<QVNotificationsRouter> QVNotificationsAssembly::routerNotificationsModule() {
    return define<QVNotificationsRouter>(
        "routerNotificationsModule",
        {{"transitionHandler",
          [this](auto& router) {
              // The handler must be the view controller the presenter also drives, not a second
              // one.
              std::shared_ptr<QVNotificationsViewController> screen = viewNotificationsModule();
              router.setTransitionHandler(screen);
          }},
         {"pageModulesFactory", [this](auto& router) {
              router.pageModulesFactory = pageModulesFactoryAssembly->pageModulesFactory();
          }}});
}

// Its output is the presenter itself, so what the manager reports gets there without a detour
// through the view controller.
std::shared_ptr<QVNotificationsDataDisplayManager>
QVNotificationsAssembly::dataDisplayManagerNotificationsModule() {
    return define<QVNotificationsDataDisplayManager>(
        "dataDisplayManagerNotificationsModule",
        {{"output",
          [this](auto& manager) {
              manager.output =
                  std::shared_ptr<QVNotificationsViewOutput>(presenterNotificationsModule());
          }},
         {"sectionItemsFactory", [this](auto& manager) {
              manager.sectionItemsFactory = sectionItemsFactoryNotificationsModule();
          }}});
}

// The section factory and the cell factory it receives both report to the one display manager,
// which in turn is given this section factory.
std::shared_ptr<QVNotificationsSectionItemsFactory>
QVNotificationsAssembly::sectionItemsFactoryNotificationsModule() {
    return define<QVNotificationsSectionItemsFactory>(
        "sectionItemsFactoryNotificationsModule",
        {{"cellItemsFactory",
          [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactoryNotificationsModule();
          }},
         {"output", [this](auto& factory) {
              factory.output = std::shared_ptr<QVNotificationsDataDisplayManagerInput>(
                  dataDisplayManagerNotificationsModule());
          }}});
}

// Items made by this factory report to the display manager rather than to the presenter.
std::shared_ptr<QVNotificationsCellItemsFactory>
QVNotificationsAssembly::cellItemsFactoryNotificationsModule() {
    return define<QVNotificationsCellItemsFactory>(
        "cellItemsFactoryNotificationsModule",
        {{"output", [this](auto& factory) {
              factory.output = std::shared_ptr<QVNotificationsDataDisplayManagerInput>(
                  dataDisplayManagerNotificationsModule());
          }}});
}

// Needs no injections, so the state starts from its own defaults; only the presenter is given it.
std::shared_ptr<QVNotificationsState> QVNotificationsAssembly::notificationsState() {
    return define<QVNotificationsState>("notificationsState");
}
