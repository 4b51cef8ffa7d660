/*
 * Wires the module's view, presenter and section factory together. Each method hands define a name
 * and a list of named lambdas that fill in the new object's fields. View and presenter refer to
 * each other, and the presenter also gets the parent assembly's main presenter as its output.
 * Ownership runs one way: the presenter holds the view strongly, while the view's link back is
 * weak.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Assembly/QVSearchOtherAssembly.h"

#include "Classes/Presentation/Modules/SearchMain/Assembly/QVSearchMainAssembly.h"
#include "Classes/Presentation/Modules/SearchMain/Presenter/QVSearchMainPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherPresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherSectionItemsFactory.h"

void QVSearchOtherAssembly::declare() {
    collaborator(parentAssembly);
    accessors(&QVSearchOtherAssembly::viewSearchOtherModule,
              &QVSearchOtherAssembly::presenterSearchOtherModule,
              &QVSearchOtherAssembly::sectionItemsFactorySearchOtherModule);
}

std::shared_ptr<QVSearchOtherDataDisplayManager> QVSearchOtherAssembly::viewSearchOtherModule() {
    // The dependency is wrapped in a lambda because presenterSearchOtherModule refers back to this
    // method; calling it directly in the argument list would recurse without end.
    return define<QVSearchOtherDataDisplayManager>(
        "viewSearchOtherModule",
        {{"output", [this](auto& view) {
              view.output = std::shared_ptr<QVSearchOtherViewOutput>(presenterSearchOtherModule());
          }}});
}

std::shared_ptr<QVSearchOtherPresenter> QVSearchOtherAssembly::presenterSearchOtherModule() {
    return define<QVSearchOtherPresenter>(
        "presenterSearchOtherModule",
        {{"view",
          [this](auto& presenter) {
              presenter.view = std::shared_ptr<QVSearchOtherViewInput>(viewSearchOtherModule());
          }},
         {"sectionItemsFactory",
          [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactorySearchOtherModule();
          }},
         {"moduleOutput", [this](auto& presenter) {
              // The main presenter is held weakly here, so the section module does not keep it
              // alive. parentAssembly must be set by the time this lambda runs.
              presenter.moduleOutput = std::shared_ptr<QVSearchOtherModuleOutput>(
                  parentAssembly->presenterSearchMainModule());
          }}});
}

std::shared_ptr<QVSearchOtherSectionItemsFactory>
QVSearchOtherAssembly::sectionItemsFactorySearchOtherModule() {
    return define<QVSearchOtherSectionItemsFactory>("sectionItemsFactorySearchOtherModule");
}
