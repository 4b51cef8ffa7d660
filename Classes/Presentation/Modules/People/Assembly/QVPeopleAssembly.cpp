/*
 * Wires the objects of a people section together: view, interactor, presenter and the two
 * factories that make its rows. Each accessor names its definition and lists the injections that
 * fill the new object's public members. The presenter is the hub, since it takes the view, the
 * interactor, the section factory and the card submodule, while the view and the interactor point
 * back to it. Because of these circles the links are made by callbacks on an existing object and
 * not by constructor arguments.
 */
#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"

#include "Classes/Presentation/Modules/People/Assembly/QVPeopleBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/People/Factories/QVPeopleCellItemsFactory.h"
#include "Classes/Presentation/Modules/People/Factories/QVPeopleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/People/Interactor/QVPeopleInteractor.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmodulePresenter.h"
#include "Classes/Presentation/Modules/People/View/QVPeopleDataDisplayManager.h"

void QVPeopleAssembly::declare() {
    // The two neighbouring assemblies are registered before the accessors; the presenter and cell
    // factory definitions below read these members when their injections run.
    collaborator(submoduleAssembly_);
    collaborator(cellItemAssembly_);
    accessors(&QVPeopleAssembly::viewPeopleModule, &QVPeopleAssembly::interactorPeopleModule,
              &QVPeopleAssembly::presenterPeopleModule,
              &QVPeopleAssembly::sectionItemsFactoryPeopleModule,
              &QVPeopleAssembly::cellItemsFactoryPeopleModule);
}

// The presenter is converted to the one interface the view talks to. The callback captures this
// assembly by plain pointer, so the assembly must still be alive when the injection runs.
std::shared_ptr<QVPeopleDataDisplayManager> QVPeopleAssembly::viewPeopleModule() {
    return define<QVPeopleDataDisplayManager>(
        "viewPeopleModule", {{"output", [this](auto& view) {
                                  view.output =
                                      std::shared_ptr<QVPeopleViewOutput>(presenterPeopleModule());
                              }}});
}

// Closes the second circle, as the presenter injects this interactor and the interactor reports to
// that same presenter. The interactor stores the link as a weak pointer, so it does not keep the
// presenter alive.
std::shared_ptr<QVPeopleInteractor> QVPeopleAssembly::interactorPeopleModule() {
    return define<QVPeopleInteractor>("interactorPeopleModule",
                                      {{"output", [this](auto& interactor) {
                                            interactor.output =
                                                std::shared_ptr<QVPeopleInteractorOutput>(
                                                    presenterPeopleModule());
                                        }}});
}

// Resolving this accessor pulls in the whole module, because its injections reach every other
// definition here directly or through the section factory. The submodule comes from the other
// assembly, whose presenter in turn asks for this one as its module output.
std::shared_ptr<QVPeoplePresenter> QVPeopleAssembly::presenterPeopleModule() {
    return define<QVPeoplePresenter>(
        "presenterPeopleModule",
        {{"view", [this](auto& p) { p.view = viewPeopleModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorPeopleModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryPeopleModule(); }},
         {"submoduleInput",
          [this](auto& p) { p.submoduleInput = submoduleAssembly_->presenterPeopleSubmodule(); }}});
}

std::shared_ptr<QVPeopleSectionItemsFactory> QVPeopleAssembly::sectionItemsFactoryPeopleModule() {
    return define<QVPeopleSectionItemsFactory>("sectionItemsFactoryPeopleModule",
                                               {{"cellItemsFactory", [this](auto& f) {
                                                     f.cellItemsFactory =
                                                         cellItemsFactoryPeopleModule();
                                                 }}});
}

// The factory receives the row assembly itself and not a finished row, so it can resolve a row for
// each carousel it lays out.
std::shared_ptr<QVPeopleCellItemsFactory> QVPeopleAssembly::cellItemsFactoryPeopleModule() {
    return define<QVPeopleCellItemsFactory>(
        "cellItemsFactoryPeopleModule",
        {{"assemblyTableViewCellItemPeopleModule",
          [this](auto& f) { f.assemblyTableViewCellItemPeopleModule = cellItemAssembly_; }}});
}
