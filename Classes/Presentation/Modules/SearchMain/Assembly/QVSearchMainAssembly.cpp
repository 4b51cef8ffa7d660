/*
 * Wires the main search screen: each method defines one object under a name, with the properties
 * to set on it, and most properties are filled by calling another method here. These calls run in
 * circles, as the view needs the presenter and the presenter needs the view, so the wiring relies
 * on define giving back the object already being built under a name. Objects from outside the
 * module, the storage service and the three submodule presenters, are fetched through the
 * collaborators.
 */
#include "Classes/Presentation/Modules/SearchMain/Assembly/QVSearchMainAssembly.h"

#include "Classes/BusinessLogic/Models/Search/QVSearchTerm.h"
#include "Classes/BusinessLogic/Models/States/Search/QVSearchState.h"
#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/SearchMain/Interactor/QVSearchMainInteractor.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Router/QVSearchMainRouter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Assembly/QVSearchAutocompleteAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompletePresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Assembly/QVSearchLastSearchesAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Assembly/QVSearchOtherAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/View/QVSearchMainViewController.h"

// Names the four collaborators the definitions borrow from, then the seven definition methods. The
// list matches those methods one for one, so a method added below belongs here too.
void QVSearchMainAssembly::declare() {
    collaborator(services);
    collaborator(lastSearchesAssembly);
    collaborator(searchOtherAssembly);
    collaborator(searchAutocompleteAssembly);
    accessors(&QVSearchMainAssembly::viewSearchMainModule,
              &QVSearchMainAssembly::interactorSearchMainModule,
              &QVSearchMainAssembly::presenterSearchMainModule,
              &QVSearchMainAssembly::routerSearchMainModule,
              &QVSearchMainAssembly::dataDisplayManagerSearchMainModule,
              &QVSearchMainAssembly::searchState, &QVSearchMainAssembly::searchTerm);
}

// The presenter goes in twice, under two interfaces: output takes the screen's events and
// moduleInput lets the module be configured through its view. Both must be the same presenter, or
// the configuration would not reach the one that handles the events.
std::shared_ptr<QVSearchMainViewController> QVSearchMainAssembly::viewSearchMainModule() {
    return define<QVSearchMainViewController>(
        "viewSearchMainModule",
        {{"output",
          [this](auto& view) {
              view.output = std::shared_ptr<QVSearchMainViewOutput>(presenterSearchMainModule());
          }},
         {"moduleInput",
          [this](auto& view) {
              view.moduleInput =
                  std::shared_ptr<QVSearchMainModuleInput>(presenterSearchMainModule());
          }},
         {"dataDisplayManager",
          [this](auto& view) { view.dataDisplayManager = dataDisplayManagerSearchMainModule(); }}});
}

std::shared_ptr<QVSearchMainInteractor> QVSearchMainAssembly::interactorSearchMainModule() {
    return define<QVSearchMainInteractor>(
        "interactorSearchMainModule",
        {{"output",
          [this](auto& interactor) {
              interactor.output =
                  std::shared_ptr<QVSearchMainInteractorOutput>(presenterSearchMainModule());
          }},
         {"searchMainStorageService", [this](auto& interactor) {
              // Taken from the services collaborator instead of being defined here, so its
              // lifetime is not decided by this module.
              interactor.searchMainStorageService = services->searchMainStorageService();
          }}});
}

// The centre of the module: the view, interactor, router and display manager all lead back to it
// or to its view. Its own view, interactor, router and state come from the methods here, the
// submodule presenters from their own assemblies.
std::shared_ptr<QVSearchMainPresenter> QVSearchMainAssembly::presenterSearchMainModule() {
    return define<QVSearchMainPresenter>(
        "presenterSearchMainModule",
        {{"view",
          [this](auto& presenter) {
              presenter.view = std::shared_ptr<QVSearchMainViewInput>(viewSearchMainModule());
          }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorSearchMainModule(); }},
         {"router", [this](auto& presenter) { presenter.router = routerSearchMainModule(); }},
         {"lastSearchesPresenter",
          [this](auto& presenter) {
              // The submodule's assembly builds and wires this presenter; here it is only linked
              // to the main one, as are the two below.
              presenter.lastSearchesPresenter =
                  lastSearchesAssembly->presenterSearchLastSearchesModule();
          }},
         {"searchOtherPresenter",
          [this](auto& presenter) {
              presenter.searchOtherPresenter = searchOtherAssembly->presenterSearchOtherModule();
          }},
         {"searchAutocompletePresenter",
          [this](auto& presenter) {
              presenter.searchAutocompletePresenter =
                  searchAutocompleteAssembly->presenterSearchAutocompleteModule();
          }},
         {"searchState", [this](auto& presenter) { presenter.searchState = searchState(); }}});
}

std::shared_ptr<QVSearchMainRouter> QVSearchMainAssembly::routerSearchMainModule() {
    return define<QVSearchMainRouter>("routerSearchMainModule",
                                      {{"transitionHandler", [this](auto& router) {
                                            // Navigation starts from this controller, so it has to
                                            // be the module's own screen, not a second instance
                                            // that is not on display.
                                            std::shared_ptr<QVSearchMainViewController> screen =
                                                viewSearchMainModule();
                                            router.setTransitionHandler(screen);
                                        }}});
}

std::shared_ptr<QVSearchMainDataDisplayManager>
QVSearchMainAssembly::dataDisplayManagerSearchMainModule() {
    return define<QVSearchMainDataDisplayManager>(
        "dataDisplayManagerSearchMainModule",
        {{"output", [this](auto& manager) {
              // The manager reports through the same interface as the view, so row events and
              // screen events meet in one presenter.
              manager.output = std::shared_ptr<QVSearchMainViewOutput>(presenterSearchMainModule());
          }}});
}

// The state gets its term during wiring, so the presenter reaches the term through the state and
// has no separate property for it.
std::shared_ptr<QVSearchState> QVSearchMainAssembly::searchState() {
    return define<QVSearchState>(
        "searchState", {{"searchTerm", [this](auto& state) { state.searchTerm = searchTerm(); }}});
}

// The end of the chain: it has no properties to fill, so it leads to no further definition.
std::shared_ptr<QVSearchTerm> QVSearchMainAssembly::searchTerm() {
    return define<QVSearchTerm>("searchTerm");
}
