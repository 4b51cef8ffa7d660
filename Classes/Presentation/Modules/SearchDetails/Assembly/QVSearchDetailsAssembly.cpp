/*
 * Wires the search details module, giving define a string key for each object and closures that
 * fill its named properties. The presenter sits in the middle: the view, the interactor and the
 * display manager report to it, and it gets the view, interactor, router, section factory and
 * state in return. Because these references run in circles, the wiring counts on a repeated key
 * giving back the object already being built. The storage service is the one part taken from
 * outside, through services.
 */
#include "Classes/Presentation/Modules/SearchDetails/Assembly/QVSearchDetailsAssembly.h"

#include "Classes/BusinessLogic/Models/States/SearchDetails/QVSearchDetailsState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/SearchDetails/Interactor/QVSearchDetailsInteractor.h"
#include "Classes/Presentation/Modules/SearchDetails/Presenter/QVSearchDetailsPresenter.h"
#include "Classes/Presentation/Modules/SearchDetails/Router/QVSearchDetailsRouter.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsCellItemsFactory.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsViewController.h"

void QVSearchDetailsAssembly::declare() {
    // Makes services known to the assembly; the interactor's closure reads the storage service
    // from it.
    collaborator(services);
    // Lists all eight accessors defined below; keep the list and the definitions in step.
    accessors(&QVSearchDetailsAssembly::viewSearchDetailsModule,
              &QVSearchDetailsAssembly::interactorSearchDetailsModule,
              &QVSearchDetailsAssembly::presenterSearchDetailsModule,
              &QVSearchDetailsAssembly::routerSearchDetailsModule,
              &QVSearchDetailsAssembly::dataDisplayManagerSearchDetailsModule,
              &QVSearchDetailsAssembly::sectionItemsFactorySearchDetailsModule,
              &QVSearchDetailsAssembly::cellItemsFactorySearchDetailsModule,
              &QVSearchDetailsAssembly::searchDetailsState);
}

std::shared_ptr<QVSearchDetailsViewController> QVSearchDetailsAssembly::viewSearchDetailsModule() {
    return define<QVSearchDetailsViewController>(
        "viewSearchDetailsModule",
        {{"output",
          [this](auto& view) {
              // The view's output, its module input and the display manager's output all come from
              // the same accessor. They have to be one presenter, or what is configured through
              // the module input would be unknown to the one handling the view's events.
              view.output =
                  std::shared_ptr<QVSearchDetailsViewOutput>(presenterSearchDetailsModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              // The same presenter seen through another interface, the one used to open the screen
              // with its parameters.
              view.moduleInput =
                  std::shared_ptr<QVSearchDetailsModuleInput>(presenterSearchDetailsModule());
          }},
         {"dataDisplayManager", [this](auto& view) {
              // The view gets the manager, and the manager reports to the presenter directly, so
              // its events don't pass through the view.
              view.dataDisplayManager = dataDisplayManagerSearchDetailsModule();
          }}});
}

std::shared_ptr<QVSearchDetailsInteractor>
QVSearchDetailsAssembly::interactorSearchDetailsModule() {
    return define<QVSearchDetailsInteractor>(
        "interactorSearchDetailsModule",
        {{"output",
          [this](auto& interactor) {
              // The interactor locks this reference before each answer and drops the answer if the
              // presenter is gone.
              interactor.output =
                  std::shared_ptr<QVSearchDetailsInteractorOutput>(presenterSearchDetailsModule());
          }},
         {"searchDetailsStorageService", [this](auto& interactor) {
              // Runs when the interactor is wired, so services has to be set by then.
              interactor.searchDetailsStorageService = services->searchDetailsStorageService();
          }}});
}

std::shared_ptr<QVSearchDetailsPresenter> QVSearchDetailsAssembly::presenterSearchDetailsModule() {
    return define<QVSearchDetailsPresenter>(
        "presenterSearchDetailsModule",
        {{"view",
          [this](auto& presenter) {
              // Closes the circle with the view, which gets this presenter as its output.
              presenter.view = std::shared_ptr<QVSearchDetailsViewInput>(viewSearchDetailsModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorSearchDetailsModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerSearchDetailsModule(); }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              // The presenter gets only the section factory; the cell factory is reached through
              // it and is not injected here.
              presenter.sectionItemsFactory = sectionItemsFactorySearchDetailsModule();
          }},
         {"searchDetailsState",
          [this](auto& presenter) { presenter.searchDetailsState = searchDetailsState(); }}});
}

std::shared_ptr<QVSearchDetailsRouter> QVSearchDetailsAssembly::routerSearchDetailsModule() {
    return define<QVSearchDetailsRouter>(
        "routerSearchDetailsModule", {{"transitionHandler", [this](auto& router) {
                                           // Names the concrete screen type first; the setter then
                                           // takes the same object as the transition handler.
                                           std::shared_ptr<QVSearchDetailsViewController> screen =
                                               viewSearchDetailsModule();
                                           // This router takes its handler through a setter,
                                           // unlike the other objects here, whose properties are
                                           // assigned directly.
                                           router.setTransitionHandler(screen);
                                       }}});
}

std::shared_ptr<QVSearchDetailsDataDisplayManager>
QVSearchDetailsAssembly::dataDisplayManagerSearchDetailsModule() {
    return define<QVSearchDetailsDataDisplayManager>(
        "dataDisplayManagerSearchDetailsModule",
        {{"output", [this](auto& manager) {
              // Typed as the view's output, so the manager and the view speak to the presenter
              // through one interface.
              manager.output =
                  std::shared_ptr<QVSearchDetailsViewOutput>(presenterSearchDetailsModule());
          }}});
}

std::shared_ptr<QVSearchDetailsSectionItemsFactory>
QVSearchDetailsAssembly::sectionItemsFactorySearchDetailsModule() {
    return define<QVSearchDetailsSectionItemsFactory>(
        "sectionItemsFactorySearchDetailsModule", {{"cellItemsFactory", [this](auto& factory) {
                                                        // Sections are built with the help of the cell
                                                        // factory, so the two are chained here instead of
                                                        // both being handed to the presenter.
                                                        factory.cellItemsFactory =
                                                            cellItemsFactorySearchDetailsModule();
                                                    }}});
}

std::shared_ptr<QVSearchDetailsCellItemsFactory>
QVSearchDetailsAssembly::cellItemsFactorySearchDetailsModule() {
    // Has no injected properties, so the key alone is enough.
    return define<QVSearchDetailsCellItemsFactory>("cellItemsFactorySearchDetailsModule");
}

std::shared_ptr<QVSearchDetailsState> QVSearchDetailsAssembly::searchDetailsState() {
    // The state also starts with nothing injected; the presenter is the one object here that
    // receives it.
    return define<QVSearchDetailsState>("searchDetailsState");
}
