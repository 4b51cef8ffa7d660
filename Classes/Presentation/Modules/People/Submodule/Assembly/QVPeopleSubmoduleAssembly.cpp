/*
 * Wires the card submodule that fills a people section's carousel, in the same shape as the
 * section's own assembly: a presenter at the centre, with a view and an interactor that point back
 * to it and a chain of two factories. What ties it to its surroundings is the presenter's module
 * output, which is the presenter of the parent assembly. The two assemblies therefore refer to
 * each other, and resolving either presenter leads to the other.
 */
#include "Classes/Presentation/Modules/People/Submodule/Assembly/QVPeopleSubmoduleAssembly.h"

#include "Classes/Presentation/Modules/People/Assembly/QVPeopleAssembly.h"
#include "Classes/Presentation/Modules/People/Presenter/QVPeoplePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleCellItemsFactory.h"
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/People/Submodule/Interactor/QVPeopleSubmoduleInteractor.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmodulePresenter.h"
#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleDataDisplayManager.h"

void QVPeopleSubmoduleAssembly::declare() {
    // The parent assembly has to be in place before the presenter is resolved, because the module
    // output injection calls straight into it.
    collaborator(parentAssembly_);
    accessors(&QVPeopleSubmoduleAssembly::viewPeopleSubmodule,
              &QVPeopleSubmoduleAssembly::interactorPeopleSubmodule,
              &QVPeopleSubmoduleAssembly::presenterPeopleSubmodule,
              &QVPeopleSubmoduleAssembly::sectionItemsFactoryPeopleSubmodule,
              &QVPeopleSubmoduleAssembly::cellItemsFactoryPeopleSubmodule);
}

// The view talks to the card presenter through its view output interface alone. Converting to that
// interface needs the presenter's full type, hence the include above.
std::shared_ptr<QVPeopleSubmoduleDataDisplayManager>
QVPeopleSubmoduleAssembly::viewPeopleSubmodule() {
    return define<QVPeopleSubmoduleDataDisplayManager>(
        "viewPeopleSubmodule", {{"output", [this](auto& view) {
                                     view.output = std::shared_ptr<QVPeopleSubmoduleViewOutput>(
                                         presenterPeopleSubmodule());
                                 }}});
}

// Has the same shape as the view's definition, but hands over a different interface of the same
// presenter.
std::shared_ptr<QVPeopleSubmoduleInteractor>
QVPeopleSubmoduleAssembly::interactorPeopleSubmodule() {
    return define<QVPeopleSubmoduleInteractor>(
        "interactorPeopleSubmodule",
        {{"output", [this](auto& interactor) {
              interactor.output =
                  std::shared_ptr<QVPeopleSubmoduleInteractorOutput>(presenterPeopleSubmodule());
          }}});
}

// Takes four injections: three from this assembly and one from the parent.
std::shared_ptr<QVPeopleSubmodulePresenter> QVPeopleSubmoduleAssembly::presenterPeopleSubmodule() {
    return define<QVPeopleSubmodulePresenter>(
        "presenterPeopleSubmodule",
        {{"view", [this](auto& p) { p.view = viewPeopleSubmodule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorPeopleSubmodule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryPeopleSubmodule(); }},
         {"moduleOutput", [this](auto& p) {
              // Sends card taps and "show more" requests to the people section, which passes them
              // to its host. It must be the presenter that holds this submodule; a different
              // instance would have another host or none, and the events would go astray.
              p.moduleOutput = std::shared_ptr<QVPeopleSubmoduleOutput>(
                  parentAssembly_->presenterPeopleModule());
          }}});
}

// The section factory gets its cell factory injected, so the presenter asks only for the section
// factory and never deals with single cards.
std::shared_ptr<QVPeopleSubmoduleSectionItemsFactory>
QVPeopleSubmoduleAssembly::sectionItemsFactoryPeopleSubmodule() {
    return define<QVPeopleSubmoduleSectionItemsFactory>("sectionItemsFactoryPeopleSubmodule",
                                                        {{"cellItemsFactory", [this](auto& f) {
                                                              f.cellItemsFactory =
                                                                  cellItemsFactoryPeopleSubmodule();
                                                          }}});
}

std::shared_ptr<QVPeopleSubmoduleCellItemsFactory>
QVPeopleSubmoduleAssembly::cellItemsFactoryPeopleSubmodule() {
    // The end of the chain: this factory has no injections, so resolving it leads to no further
    // objects.
    return define<QVPeopleSubmoduleCellItemsFactory>("cellItemsFactoryPeopleSubmodule");
}
