/*
 * Builds the content pager's view controller, presenter, interactor, router and state, and
 * connects them. Each method calls define with its own name as the key and, except for the state,
 * a list of named injections that fetch the other parts through their methods here. The parts
 * refer to one another in circles, such as view to presenter and back, so the wiring relies on
 * define handing out the part already being built rather than starting another.
 */
#include "Classes/Presentation/Modules/ContentPages/Assembly/QVContentPagesAssembly.h"

#include "Classes/BusinessLogic/Models/States/ContentPages/QVContentPagesState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/ContentPages/Interactor/QVContentPagesInteractor.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesPresenter.h"
#include "Classes/Presentation/Modules/ContentPages/Router/QVContentPagesRouter.h"
#include "Classes/Presentation/Modules/ContentPages/View/QVContentPagesViewController.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"

void QVContentPagesAssembly::declare() {
    collaborator(services);
    collaborator(pageModulesFactoryAssembly);
    collaborator(analytics);
    // Lists every part method of this assembly; a new one belongs here as well.
    accessors(&QVContentPagesAssembly::viewContentPagesModule,
              &QVContentPagesAssembly::presenterContentPagesModule,
              &QVContentPagesAssembly::interactorContentPagesModule,
              &QVContentPagesAssembly::routerContentPagesModule,
              &QVContentPagesAssembly::stateContentPagesModule);
}

std::shared_ptr<QVContentPagesViewController> QVContentPagesAssembly::viewContentPagesModule() {
    return define<QVContentPagesViewController>(
        "viewContentPagesModule",
        {{"output",
          [this](auto& view) {
              // Both conversions are upcasts that share ownership of the one presenter. The middle
              // type fixes the path through the base classes, here by way of the view output
              // interface.
              view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                  std::shared_ptr<QVContentPagesViewOutput>(presenterContentPagesModule()));
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter as in output, this time reached through its module input
              // interface, so the screen's events and outside configuration meet in one object.
              view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                  std::shared_ptr<QVContentPagesModuleInput>(presenterContentPagesModule()));
          }},
         {"analyticsOutput",
          [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
}

std::shared_ptr<QVContentPagesPresenter> QVContentPagesAssembly::presenterContentPagesModule() {
    return define<QVContentPagesPresenter>(
        "presenterContentPagesModule",
        {{"view",
          [this](auto& presenter) {
              // Closes the circle with the view's output: it has to be the view that holds this
              // presenter, or commands would go to a screen that is not shown.
              presenter.view = std::shared_ptr<QVContentPagesViewInput>(viewContentPagesModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorContentPagesModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerContentPagesModule(); }},
         {"state", [this](auto& presenter) { presenter.state = stateContentPagesModule(); }}});
}

std::shared_ptr<QVContentPagesInteractor> QVContentPagesAssembly::interactorContentPagesModule() {
    return define<QVContentPagesInteractor>(
        "interactorContentPagesModule",
        {{"output",
          [this](auto& interactor) {
              // Results must return to the presenter that sends the requests, so this again
              // depends on getting the same object.
              interactor.output =
                  std::shared_ptr<QVContentPagesInteractorOutput>(presenterContentPagesModule());
          }},
         {"pageModulesFactory",
          [this](auto& interactor) {
              // Comes from a separate assembly; the interactor uses it to build the module for
              // each page.
              interactor.pageModulesFactory = pageModulesFactoryAssembly->pageModulesFactory();
          }},
         {"contentStorageCoordinator", [this](auto& interactor) {
              interactor.contentStorageCoordinator = services->contentStorageCoordinatorService();
          }}});
}

std::shared_ptr<QVContentPagesRouter> QVContentPagesAssembly::routerContentPagesModule() {
    return define<QVContentPagesRouter>("routerContentPagesModule",
                                        {{"transitionHandler", [this](auto& router) {
                                              // The screen itself acts as the transition handler,
                                              // so the router's transitions start from the pager
                                              // that the member sees.
                                              std::shared_ptr<QVContentPagesViewController> screen =
                                                  viewContentPagesModule();
                                              router.transitionHandler = screen;
                                          }}});
}

std::shared_ptr<QVContentPagesState> QVContentPagesAssembly::stateContentPagesModule() {
    // No injections: the state depends on no other part, and within this assembly only the
    // presenter receives it.
    return define<QVContentPagesState>("stateContentPagesModule");
}
