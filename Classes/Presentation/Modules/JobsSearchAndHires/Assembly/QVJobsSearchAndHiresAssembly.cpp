/*
 * Describes how the four objects of a jobs section are created and joined. Each method passes
 * define a key, equal to its own name, and a list of named setters that fill in the dependencies.
 * The graph is circular: the presenter asks for the view and the interactor, and both ask for the
 * presenter as their output. The nested presenter request must therefore yield the presenter
 * already being assembled, otherwise the parts would report to different presenters.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Assembly/QVJobsSearchAndHiresAssembly.h"

#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresSectionItemsFactory.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Interactor/QVJobsSearchAndHiresInteractor.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Presenter/QVJobsSearchAndHiresPresenter.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/QVJobsSearchAndHiresDataDisplayManager.h"

std::shared_ptr<QVJobsSearchAndHiresDataDisplayManager>
QVJobsSearchAndHiresAssembly::viewJobsSearchAndHiresModule() {
    return define<QVJobsSearchAndHiresDataDisplayManager>(
        "viewJobsSearchAndHiresModule", {{"output", [this](auto& view) {
                                              // Converting to the output interface needs the
                                              // complete presenter type, which is why the
                                              // presenter's header is included above.
                                              view.output =
                                                  std::shared_ptr<QVJobsSearchAndHiresViewOutput>(
                                                      presenterJobsSearchAndHiresModule());
                                          }}});
}

std::shared_ptr<QVJobsSearchAndHiresInteractor>
QVJobsSearchAndHiresAssembly::interactorJobsSearchAndHiresModule() {
    return define<QVJobsSearchAndHiresInteractor>(
        "interactorJobsSearchAndHiresModule",
        {{"output", [this](auto& interactor) {
              // The interactor stores this as a weak_ptr, so the link back does not keep the
              // presenter alive.
              interactor.output = std::shared_ptr<QVJobsSearchAndHiresInteractorOutput>(
                  presenterJobsSearchAndHiresModule());
          }}});
}

std::shared_ptr<QVJobsSearchAndHiresPresenter>
QVJobsSearchAndHiresAssembly::presenterJobsSearchAndHiresModule() {
    return define<QVJobsSearchAndHiresPresenter>(
        "presenterJobsSearchAndHiresModule",
        {{"view", [this](auto& presenter) { presenter.view = viewJobsSearchAndHiresModule(); }},
         {"interactor",
          [this](auto& presenter) { presenter.interactor = interactorJobsSearchAndHiresModule(); }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactoryJobsSearchAndHiresModule();
          }}});
}

std::shared_ptr<QVJobsSearchAndHiresSectionItemsFactory>
QVJobsSearchAndHiresAssembly::sectionItemsFactoryJobsSearchAndHiresModule() {
    return define<QVJobsSearchAndHiresSectionItemsFactory>(
        "sectionItemsFactoryJobsSearchAndHiresModule");
}

// Hands the four definition methods to the base class; a definition added above is not in this
// list until it is added here by hand.
void QVJobsSearchAndHiresAssembly::declare() {
    accessors(&QVJobsSearchAndHiresAssembly::viewJobsSearchAndHiresModule,
              &QVJobsSearchAndHiresAssembly::interactorJobsSearchAndHiresModule,
              &QVJobsSearchAndHiresAssembly::presenterJobsSearchAndHiresModule,
              &QVJobsSearchAndHiresAssembly::sectionItemsFactoryJobsSearchAndHiresModule);
}
