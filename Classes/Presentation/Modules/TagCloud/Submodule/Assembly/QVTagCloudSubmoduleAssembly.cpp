/*
 * Wires the object graph behind a cloud's chips: view, interactor, presenter and two factories.
 * Each build method passes define a name equal to its own and, where the object has dependencies,
 * a table of property names with lambdas that fill them by calling sibling methods. The presenter
 * sits in the middle: it holds the view and the interactor strongly, and both point back to it
 * weakly through output. The graph is therefore circular, and define has to cope with a request
 * for an object whose wiring is still under way.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/Assembly/QVTagCloudSubmoduleAssembly.h"

#include "Classes/Presentation/Modules/TagCloud/Assembly/QVTagCloudAssembly.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleCellItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Interactor/QVTagCloudSubmoduleInteractor.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmodulePresenter.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleDataDisplayManager.h"

void QVTagCloudSubmoduleAssembly::declare() {
    // The moduleOutput wiring below dereferences parentAssembly_, so it must be set before that
    // lambda runs.
    collaborator(parentAssembly_);
    accessors(&QVTagCloudSubmoduleAssembly::viewTagCloudSubmodule,
              &QVTagCloudSubmoduleAssembly::interactorTagCloudSubmodule,
              &QVTagCloudSubmoduleAssembly::presenterTagCloudSubmodule,
              &QVTagCloudSubmoduleAssembly::sectionItemsFactoryTagCloudSubmodule,
              &QVTagCloudSubmoduleAssembly::cellItemsFactoryTagCloudSubmodule);
}

std::shared_ptr<QVTagCloudSubmoduleDataDisplayManager>
QVTagCloudSubmoduleAssembly::viewTagCloudSubmodule() {
    // output is weak, so the view does not keep the presenter alive; something else must hold it
    // for taps to be reported.
    return define<QVTagCloudSubmoduleDataDisplayManager>(
        "viewTagCloudSubmodule", {{"output", [this](auto& view) {
                                       view.output = std::shared_ptr<QVTagCloudSubmoduleViewOutput>(
                                           presenterTagCloudSubmodule());
                                   }}});
}

std::shared_ptr<QVTagCloudSubmoduleInteractor>
QVTagCloudSubmoduleAssembly::interactorTagCloudSubmodule() {
    return define<QVTagCloudSubmoduleInteractor>(
        "interactorTagCloudSubmodule",
        {{"output", [this](auto& interactor) {
              interactor.output = std::shared_ptr<QVTagCloudSubmoduleInteractorOutput>(
                  presenterTagCloudSubmodule());
          }}});
}

std::shared_ptr<QVTagCloudSubmodulePresenter>
QVTagCloudSubmoduleAssembly::presenterTagCloudSubmodule() {
    // The lambdas defer the calls to the sibling methods. Calling them inline here would recurse
    // without end, since the view and the interactor both ask for the presenter.
    return define<QVTagCloudSubmodulePresenter>(
        "presenterTagCloudSubmodule",
        {{"view", [this](auto& p) { p.view = viewTagCloudSubmodule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorTagCloudSubmodule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryTagCloudSubmodule(); }},
         {"moduleOutput", [this](auto& p) {
              // The only link that leaves this assembly. It is what ties the chips to the cloud
              // that asked for them.
              p.moduleOutput = std::shared_ptr<QVTagCloudSubmoduleOutput>(
                  parentAssembly_->presenterTagCloudModule());
          }}});
}

std::shared_ptr<QVTagCloudSubmoduleSectionItemsFactory>
QVTagCloudSubmoduleAssembly::sectionItemsFactoryTagCloudSubmodule() {
    return define<QVTagCloudSubmoduleSectionItemsFactory>(
        "sectionItemsFactoryTagCloudSubmodule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryTagCloudSubmodule(); }}});
}

std::shared_ptr<QVTagCloudSubmoduleCellItemsFactory>
QVTagCloudSubmoduleAssembly::cellItemsFactoryTagCloudSubmodule() {
    return define<QVTagCloudSubmoduleCellItemsFactory>("cellItemsFactoryTagCloudSubmodule");
}
