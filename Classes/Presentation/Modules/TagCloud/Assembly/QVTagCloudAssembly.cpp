/*
 * Wires the objects of one tag cloud module. The presenter definition is the entry point:
 * resolving it pulls in the view, the interactor, the section factory and the chip submodule's
 * presenter. View and interactor each ask for the presenter again as their output, so the graph is
 * circular and holds together only when that nested request yields the presenter already being
 * built. The section factory leads on to the row factory, which receives the row assembly itself.
 */
#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"

#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudCellItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudSectionItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Interactor/QVTagCloudInteractor.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Assembly/QVTagCloudSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmodulePresenter.h"
#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudDataDisplayManager.h"

// Both assembly pointers are set nowhere else in the class, and the presenter definition
// dereferences submoduleAssembly_, so this has to run before a module is resolved.
void QVTagCloudAssembly::declare() {
    collaborator(submoduleAssembly_);
    collaborator(cellItemAssembly_);
    accessors(&QVTagCloudAssembly::viewTagCloudModule,
              &QVTagCloudAssembly::interactorTagCloudModule,
              &QVTagCloudAssembly::presenterTagCloudModule,
              &QVTagCloudAssembly::sectionItemsFactoryTagCloudModule,
              &QVTagCloudAssembly::cellItemsFactoryTagCloudModule);
}

// The module has no view controller of its own here: the display manager stands in as the
// presenter's view.
std::shared_ptr<QVTagCloudDataDisplayManager> QVTagCloudAssembly::viewTagCloudModule() {
    return define<QVTagCloudDataDisplayManager>(
        "viewTagCloudModule",
        {{"output", [this](auto& view) {
              view.output = std::shared_ptr<QVTagCloudViewOutput>(presenterTagCloudModule());
          }}});
}

std::shared_ptr<QVTagCloudInteractor> QVTagCloudAssembly::interactorTagCloudModule() {
    return define<QVTagCloudInteractor>("interactorTagCloudModule",
                                        {{"output", [this](auto& interactor) {
                                              // Closes the presenter-interactor loop; the
                                              // interactor stores this pointer weakly, so the two
                                              // do not keep each other alive.
                                              interactor.output =
                                                  std::shared_ptr<QVTagCloudInteractorOutput>(
                                                      presenterTagCloudModule());
                                          }}});
}

std::shared_ptr<QVTagCloudPresenter> QVTagCloudAssembly::presenterTagCloudModule() {
    return define<QVTagCloudPresenter>(
        "presenterTagCloudModule",
        {{"view", [this](auto& p) { p.view = viewTagCloudModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorTagCloudModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryTagCloudModule(); }},
         {"submoduleInput", [this](auto& p) {
              // Comes from another assembly, so the chips' presenter is wired by its own
              // definitions and only its input is handed over here.
              p.submoduleInput = submoduleAssembly_->presenterTagCloudSubmodule();
          }}});
}

std::shared_ptr<QVTagCloudSectionItemsFactory>
QVTagCloudAssembly::sectionItemsFactoryTagCloudModule() {
    return define<QVTagCloudSectionItemsFactory>("sectionItemsFactoryTagCloudModule",
                                                 {{"cellItemsFactory", [this](auto& f) {
                                                       f.cellItemsFactory =
                                                           cellItemsFactoryTagCloudModule();
                                                   }}});
}

// Injects the assembly rather than a finished row, because the factory needs a separate cloud row
// for each chip section it is given.
std::shared_ptr<QVTagCloudCellItemsFactory> QVTagCloudAssembly::cellItemsFactoryTagCloudModule() {
    return define<QVTagCloudCellItemsFactory>(
        "cellItemsFactoryTagCloudModule",
        {{"assemblyTableViewCellItemTagCloudModule",
          [this](auto& f) { f.assemblyTableViewCellItemTagCloudModule = cellItemAssembly_; }}});
}
