/*
 * Builds the objects of one tab bar module and connects them through named setter closures. The
 * view, presenter, interactor, router and banner manager refer to one another in a circle, with
 * the presenter in the middle: the others report to it or are driven by it. Shared services and
 * the page factory come from two collaborating assemblies, which have to be in place before the
 * closures run.
 */
#include "Classes/Presentation/Modules/TabBar/Assembly/QVTabBarAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/TabBar/Interactor/QVTabBarInteractor.h"
#include "Classes/Presentation/Modules/TabBar/Presenter/QVTabBarPresenter.h"
#include "Classes/Presentation/Modules/TabBar/Router/QVTabBarRouter.h"
#include "Classes/Presentation/Modules/TabBar/View/QVNotificationsDisplayManager.h"
#include "Classes/Presentation/Modules/TabBar/View/QVTabBarViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

// The setters below dereference both collaborators without a null test, so they must be filled in
// before a module is built. The accessors list names the five factory methods; a new factory
// belongs there too.
void QVTabBarAssembly::declare() {
    collaborator(servicesAssembly_);
    collaborator(pageModulesFactoryAssembly_);
    accessors(&QVTabBarAssembly::viewTabBarModule, &QVTabBarAssembly::interactorTabBarModule,
              &QVTabBarAssembly::presenterTabBarModule, &QVTabBarAssembly::routerTabBarModule,
              &QVTabBarAssembly::notificationsDisplayManager);
}

// The presenter is asked for twice, as output and as module input, and its own "view" setter asks
// for this view again. The wiring therefore works only while define gives back the object already
// begun under a key, so each key has to stay unique.
std::shared_ptr<QVTabBarViewController> QVTabBarAssembly::viewTabBarModule() {
    return define<QVTabBarViewController>(
        "viewTabBarModule",
        {{"output", [this](auto& v) { v.output = presenterTabBarModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterTabBarModule(); }},
         {"notificationsDisplayManager",
          [this](auto& v) { v.notificationsDisplayManager = notificationsDisplayManager(); }}});
}

// The link service is the application's one router, which the launch, the URL handler and the
// push actions feed.
std::shared_ptr<QVTabBarInteractor> QVTabBarAssembly::interactorTabBarModule() {
    return define<QVTabBarInteractor>(
        "interactorTabBarModule",
        {{"output", [this](auto& i) { i.output = presenterTabBarModule(); }},
         {"linkService",
          [this](auto& i) { i.linkService = servicesAssembly_->linkServiceSingleton(); }},
         {"persistentStorage",
          [this](auto& i) { i.persistentStorage = servicesAssembly_->persistentStorage(); }},
         {"sessionStorage",
          [this](auto& i) { i.sessionStorage = servicesAssembly_->sessionStorage(); }},
         {"accountService",
          [this](auto& i) { i.accountService = servicesAssembly_->accountService(); }},
         {"settingsStorageService",
          [this](auto& i) {
              // Read later without a null test when a chat message arrives, so this service is
              // required.
              i.settingsStorageService = servicesAssembly_->settingsStorageService();
          }},
         {"chatStorageService",
          [this](auto& i) { i.chatStorageService = servicesAssembly_->chatStorageService(); }},
         {"pushNotificationsService",
          [this](auto& i) {
              i.pushNotificationsService = servicesAssembly_->pushNotificationsService();
          }},
         {"discussPushActionHandler", [this](auto& i) {
              i.discussPushActionHandler = servicesAssembly_->discussPushActionHandler();
          }}});
}

// The presenter locks its view before each use, so this link does not keep the view alive; the
// interactor and router are held for direct calls.
std::shared_ptr<QVTabBarPresenter> QVTabBarAssembly::presenterTabBarModule() {
    return define<QVTabBarPresenter>(
        "presenterTabBarModule",
        {{"view", [this](auto& p) { p.view = viewTabBarModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorTabBarModule(); }},
         {"router", [this](auto& p) { p.router = routerTabBarModule(); }}});
}

std::shared_ptr<QVTabBarRouter> QVTabBarAssembly::routerTabBarModule() {
    // The view controller doubles as the transition handler, from which the router opens other
    // screens.
    return define<QVTabBarRouter>(
        "routerTabBarModule",
        {{"transitionHandler", [this](auto& r) { r.setTransitionHandler(viewTabBarModule()); }},
         {"pageModulesFactory", [this](auto& r) {
              r.pageModulesFactory = pageModulesFactoryAssembly_->pageModulesFactory();
          }}});
}

// Its output is the module's presenter, the same object the view reports to.
std::shared_ptr<QVNotificationsDisplayManager> QVTabBarAssembly::notificationsDisplayManager() {
    return define<QVNotificationsDisplayManager>(
        "notificationsDisplayManager",
        {{"output", [this](auto& m) { m.output = presenterTabBarModule(); }}});
}
