/*
 * Builds the last searches section and connects its parts: view and presenter to each other, the
 * presenter to its factories, and the search screen's presenter as the receiver of picks. Each
 * accessor calls define() with its own method name as the key and a list of named steps that fill
 * in the fields. The steps call the other accessors, so asking for one part leads to the parts it
 * depends on.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Assembly/QVSearchLastSearchesAssembly.h"

#include "Classes/Presentation/Modules/SearchMain/Assembly/QVSearchMainAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesCellItemsFactory.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesSectionItemsFactory.h"

void QVSearchLastSearchesAssembly::declare() {
    // The parent assembly supplies the search screen's presenter, which the moduleOutput step
    // below needs.
    collaborator(parentAssembly);
    // Lists the same four accessors that are defined below.
    accessors(&QVSearchLastSearchesAssembly::viewSearchLastSearchesModule,
              &QVSearchLastSearchesAssembly::presenterSearchLastSearchesModule,
              &QVSearchLastSearchesAssembly::sectionItemsFactorySearchLastSearchesModule,
              &QVSearchLastSearchesAssembly::cellItemsFactorySearchLastSearchesModule);
}

std::shared_ptr<QVSearchLastSearchesDataDisplayManager>
QVSearchLastSearchesAssembly::viewSearchLastSearchesModule() {
    return define<QVSearchLastSearchesDataDisplayManager>(
        "viewSearchLastSearchesModule", {{"output", [this](auto& view) {
                                              // The view refers to the presenter and the presenter
                                              // to the view. Each link is therefore set by a step
                                              // that receives an existing object, as neither could
                                              // be passed to the other's constructor.
                                              view.output =
                                                  std::shared_ptr<QVSearchLastSearchesViewOutput>(
                                                      presenterSearchLastSearchesModule());
                                          }}});
}

std::shared_ptr<QVSearchLastSearchesPresenter>
QVSearchLastSearchesAssembly::presenterSearchLastSearchesModule() {
    return define<QVSearchLastSearchesPresenter>(
        "presenterSearchLastSearchesModule",
        {{"view",
          [this](auto& presenter) {
              // The conversion to the view's interface needs the full class definition, which is
              // why the concrete headers are included here.
              presenter.view =
                  std::shared_ptr<QVSearchLastSearchesViewInput>(viewSearchLastSearchesModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              // The presenter uses this factory without a null check, so this step can't be left
              // out.
              presenter.sectionItemsFactory = sectionItemsFactorySearchLastSearchesModule();
          }},
         {"moduleOutput", [this](auto& presenter) {
              // parentAssembly must be set by the time this step runs. The field is weak, so the
              // search screen's presenter has to be kept alive by another owner.
              presenter.moduleOutput = std::shared_ptr<QVSearchLastSearchesModuleOutput>(
                  parentAssembly->presenterSearchMainModule());
          }}});
}

std::shared_ptr<QVSearchLastSearchesSectionItemsFactory>
QVSearchLastSearchesAssembly::sectionItemsFactorySearchLastSearchesModule() {
    return define<QVSearchLastSearchesSectionItemsFactory>(
        "sectionItemsFactorySearchLastSearchesModule",
        {{"cellItemsFactory", [this](auto& factory) {
              // The section factory calls this one for each section it builds, also without a null
              // check.
              factory.cellItemsFactory = cellItemsFactorySearchLastSearchesModule();
          }}});
}

std::shared_ptr<QVSearchLastSearchesCellItemsFactory>
QVSearchLastSearchesAssembly::cellItemsFactorySearchLastSearchesModule() {
    // This factory has no fields to fill in, so it is defined without steps.
    return define<QVSearchLastSearchesCellItemsFactory>("cellItemsFactorySearchLastSearchesModule");
}
