/*
 * Builds the information section's objects and connects them by injection. The presenter is the
 * root: it owns the view, the interactor and the section factory, which in turn owns the cell
 * factory. The view and the interactor point back to the presenter weakly, so a caller has to keep
 * the presenter, not the view.
 */
#include "Classes/Presentation/Modules/Info/Assembly/QVInfoAssembly.h"

#include "Classes/Presentation/Modules/Info/Factories/QVInfoCellItemsFactory.h"
#include "Classes/Presentation/Modules/Info/Factories/QVInfoSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Info/Interactor/QVInfoInteractor.h"
#include "Classes/Presentation/Modules/Info/Presenter/QVInfoPresenter.h"
#include "Classes/Presentation/Modules/Info/View/QVInfoDataDisplayManager.h"

void QVInfoAssembly::declare() {
    // Lists every accessor of this assembly; a new one belongs here as well as in the header.
    accessors(&QVInfoAssembly::viewInfoModule, &QVInfoAssembly::interactorInfoModule,
              &QVInfoAssembly::presenterInfoModule, &QVInfoAssembly::sectionItemsFactoryInfoModule,
              &QVInfoAssembly::cellItemsFactoryInfoModule);
}

std::shared_ptr<QVInfoDataDisplayManager> QVInfoAssembly::viewInfoModule() {
    // The presenter asks for the view and the view asks for the presenter, so the chain ends only
    // if define hands back the object already being built in the same resolution.
    return define<QVInfoDataDisplayManager>(
        "viewInfoModule", {{"output", [this](auto& view) {
                                // Converted to the interface type first, then stored in a weak
                                // pointer, which leaves ownership with the presenter.
                                view.output =
                                    std::shared_ptr<QVInfoViewOutput>(presenterInfoModule());
                            }}});
}

std::shared_ptr<QVInfoInteractor> QVInfoAssembly::interactorInfoModule() {
    // The same circle as with the view: the presenter owns the interactor, and this link back is
    // weak.
    return define<QVInfoInteractor>(
        "interactorInfoModule",
        {{"output", [this](auto& interactor) {
              interactor.output = std::shared_ptr<QVInfoInteractorOutput>(presenterInfoModule());
          }}});
}

std::shared_ptr<QVInfoPresenter> QVInfoAssembly::presenterInfoModule() {
    // Each entry pairs a property's name with the code that fills it. The lambdas capture this, so
    // the assembly must be alive when they run.
    return define<QVInfoPresenter>(
        "presenterInfoModule",
        {{"view", [this](auto& p) { p.view = viewInfoModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorInfoModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryInfoModule(); }}});
}

std::shared_ptr<QVInfoSectionItemsFactory> QVInfoAssembly::sectionItemsFactoryInfoModule() {
    return define<QVInfoSectionItemsFactory>(
        "sectionItemsFactoryInfoModule", {{"cellItemsFactory", [this](auto& f) {
                                               f.cellItemsFactory = cellItemsFactoryInfoModule();
                                           }}});
}

std::shared_ptr<QVInfoCellItemsFactory> QVInfoAssembly::cellItemsFactoryInfoModule() {
    // The end of the chain: this factory has no properties to fill.
    return define<QVInfoCellItemsFactory>("cellItemsFactoryInfoModule");
}
