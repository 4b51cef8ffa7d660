/*
 * Wires the bookmarks screen's objects together for the container. Each accessor defines one
 * object under a key and lists its injections, which obtain their values by calling the other
 * accessors. The graph is circular: the view needs the presenter, and the presenter needs the
 * view, the interactor and the router, which lead back to it. That works because an injection runs
 * on an object that already exists and because the accessors yield one object of each type per
 * resolution. Services and analytics come from two collaborating assemblies.
 */
#include "Classes/Presentation/Modules/BookmarksMain/Assembly/QVBookmarksMainAssembly.h"

#include "Classes/BusinessLogic/Models/States/BookmarksMain/QVBookmarksMainState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/BookmarksMain/Interactor/QVBookmarksMainInteractor.h"
#include "Classes/Presentation/Modules/BookmarksMain/Presenter/QVBookmarksMainPresenter.h"
#include "Classes/Presentation/Modules/BookmarksMain/Router/QVBookmarksMainRouter.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItemsFactory/QVBookmarksMainCellItemsFactory.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/DataDisplayManager/QVBookmarksMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/QVBookmarksMainViewController.h"

void QVBookmarksMainAssembly::declare() {
    // The two other assemblies are named as collaborators, since the injections below call through
    // these pointers.
    collaborator(services);
    collaborator(analytics);
    // Lists all seven accessors of this class; a new one belongs here as well as in the header.
    accessors(&QVBookmarksMainAssembly::viewBookmarksMainModule,
              &QVBookmarksMainAssembly::interactorBookmarksMainModule,
              &QVBookmarksMainAssembly::presenterBookmarksMainModule,
              &QVBookmarksMainAssembly::routerBookmarksMainModule,
              &QVBookmarksMainAssembly::dataDisplayManagerBookmarksMainModule,
              &QVBookmarksMainAssembly::cellItemsFactoryBookmarksMainModule,
              &QVBookmarksMainAssembly::bookmarksMainState);
}

std::shared_ptr<QVBookmarksMainViewController> QVBookmarksMainAssembly::viewBookmarksMainModule() {
    // The key repeats the accessor's name, as in the other definitions here, and must stay unique
    // within the assembly. The names in the injection list label the members they fill.
    return define<QVBookmarksMainViewController>(
        "viewBookmarksMainModule",
        {{"output",
          [this](auto& view) {
              view.output =
                  std::shared_ptr<QVBookmarksMainViewOutput>(presenterBookmarksMainModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter as in output, seen through its module interface, which is how
              // whoever opens the screen reaches it.
              view.moduleInput =
                  std::shared_ptr<QVBookmarksMainModuleInput>(presenterBookmarksMainModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) {
              view.dataDisplayManager = dataDisplayManagerBookmarksMainModule();
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVBookmarksMainInteractor>
QVBookmarksMainAssembly::interactorBookmarksMainModule() {
    return define<QVBookmarksMainInteractor>(
        "interactorBookmarksMainModule",
        {{"output",
          [this](auto& interactor) {
              // Closes the loop between interactor and presenter: requests go one way through the
              // presenter's interactor member, results come back through this output.
              interactor.output =
                  std::shared_ptr<QVBookmarksMainInteractorOutput>(presenterBookmarksMainModule());
          }},
         {"bookmarksStorageService",
          [this](auto& interactor) {
              interactor.bookmarksStorageService = services->bookmarksStorageService();
          }},
         {"shareInfoService",
          [this](auto& interactor) { interactor.shareInfoService = services->shareInfoService(); }},
         {"sessionStorage",
          [this](auto& interactor) { interactor.sessionStorage = services->sessionStorage(); }},
         {"opinionService",
          [this](auto& interactor) { interactor.opinionService = services->opinionService(); }}});
}

std::shared_ptr<QVBookmarksMainPresenter> QVBookmarksMainAssembly::presenterBookmarksMainModule() {
    return define<QVBookmarksMainPresenter>(
        "presenterBookmarksMainModule",
        {{"view",
          [this](auto& presenter) {
              // Converted to the view interface, so that the presenter sees the screen only as
              // QVBookmarksMainViewInput.
              presenter.view = std::shared_ptr<QVBookmarksMainViewInput>(viewBookmarksMainModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorBookmarksMainModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerBookmarksMainModule(); }},
         {"bookmarksMainState",
          [this](auto& presenter) { presenter.bookmarksMainState = bookmarksMainState(); }},
         {"analyticsOutput", [this](auto& presenter) {
              // Presenter and view both take their analytics input from the same accessor of the
              // analytics assembly.
              presenter.analyticsOutput = analytics->analyticsModuleInput();
          }}});
}

std::shared_ptr<QVBookmarksMainRouter> QVBookmarksMainAssembly::routerBookmarksMainModule() {
    return define<QVBookmarksMainRouter>(
        "routerBookmarksMainModule", {{"transitionHandler", [this](auto& router) {
                                           // The screen itself serves as the transition handler.
                                           // This strong pointer lasts only for the injection.
                                           std::shared_ptr<QVBookmarksMainViewController> screen =
                                               viewBookmarksMainModule();
                                           // The router stores the handler weakly, so this link
                                           // adds no ownership to the circle of view, presenter
                                           // and router.
                                           router.setTransitionHandler(screen);
                                       }}});
}

std::shared_ptr<QVBookmarksMainDataDisplayManager>
QVBookmarksMainAssembly::dataDisplayManagerBookmarksMainModule() {
    return define<QVBookmarksMainDataDisplayManager>(
        "dataDisplayManagerBookmarksMainModule",
        {{"output",
          [this](auto& manager) {
              // Display manager and cell factory are given the presenter as the same view output
              // that the screen has, so events from the list and its cells arrive where the
              // screen's own do.
              manager.output =
                  std::shared_ptr<QVBookmarksMainViewOutput>(presenterBookmarksMainModule());
          }},
         {"cellItemsFactory", [this](auto& manager) {
              manager.cellItemsFactory = cellItemsFactoryBookmarksMainModule();
          }}});
}

std::shared_ptr<QVBookmarksMainCellItemsFactory>
QVBookmarksMainAssembly::cellItemsFactoryBookmarksMainModule() {
    return define<QVBookmarksMainCellItemsFactory>(
        "cellItemsFactoryBookmarksMainModule",
        {{"output", [this](auto& factory) {
              factory.output =
                  std::shared_ptr<QVBookmarksMainViewOutput>(presenterBookmarksMainModule());
          }}});
}

std::shared_ptr<QVBookmarksMainState> QVBookmarksMainAssembly::bookmarksMainState() {
    // Has no injections: the state starts as its constructor leaves it and is handed to the
    // presenter alone.
    return define<QVBookmarksMainState>("bookmarksMainState");
}
