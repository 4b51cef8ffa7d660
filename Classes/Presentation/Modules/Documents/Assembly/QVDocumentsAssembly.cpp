/*
 * Wires the documents section module: presenter, view, interactor and the two item factories. The
 * presenter holds the others strongly, while the view and interactor point back at it weakly, so
 * the module lives as long as someone holds the presenter. Each injector receives an object
 * already made and then asks for its neighbour, which is what lets presenter and view refer to
 * each other.
 */
#include "Classes/Presentation/Modules/Documents/Assembly/QVDocumentsAssembly.h"

#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsCellItemsFactory.h"
#include "Classes/Presentation/Modules/Documents/Factories/QVDocumentsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Documents/Interactor/QVDocumentsInteractor.h"
#include "Classes/Presentation/Modules/Documents/Presenter/QVDocumentsPresenter.h"
#include "Classes/Presentation/Modules/Documents/View/QVDocumentsDataDisplayManager.h"

// Lists each definition of this assembly; one added below belongs here as well.
void QVDocumentsAssembly::declare() {
    accessors(&QVDocumentsAssembly::viewDocumentsModule,
              &QVDocumentsAssembly::interactorDocumentsModule,
              &QVDocumentsAssembly::presenterDocumentsModule,
              &QVDocumentsAssembly::sectionItemsFactoryDocumentsModule,
              &QVDocumentsAssembly::cellItemsFactoryDocumentsModule);
}

std::shared_ptr<QVDocumentsDataDisplayManager> QVDocumentsAssembly::viewDocumentsModule() {
    // The key repeats the method's name. Keep the two in step and the keys distinct when adding a
    // definition.
    return define<QVDocumentsDataDisplayManager>(
        "viewDocumentsModule",
        {{"output", [this](auto& view) {
              // The presenter is passed as its view output interface and kept weakly, so this does
              // not form an ownership cycle with presenter.view.
              view.output = std::shared_ptr<QVDocumentsViewOutput>(presenterDocumentsModule());
          }}});
}

std::shared_ptr<QVDocumentsInteractor> QVDocumentsAssembly::interactorDocumentsModule() {
    return define<QVDocumentsInteractor>("interactorDocumentsModule",
                                         {{"output", [this](auto& interactor) {
                                               // Weak for the same reason as the view's output: the
                                               // presenter already owns the interactor.
                                               interactor.output =
                                                   std::shared_ptr<QVDocumentsInteractorOutput>(
                                                       presenterDocumentsModule());
                                           }}});
}

std::shared_ptr<QVDocumentsPresenter> QVDocumentsAssembly::presenterDocumentsModule() {
    // The data display manager fills the view role here, as this module has no view controller;
    // its rows are shown in the host's table.
    return define<QVDocumentsPresenter>(
        "presenterDocumentsModule",
        {{"view", [this](auto& p) { p.view = viewDocumentsModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorDocumentsModule(); }},
         {"sectionItemsFactory",
          [this](auto& p) { p.sectionItemsFactory = sectionItemsFactoryDocumentsModule(); }}});
}

std::shared_ptr<QVDocumentsSectionItemsFactory>
QVDocumentsAssembly::sectionItemsFactoryDocumentsModule() {
    return define<QVDocumentsSectionItemsFactory>("sectionItemsFactoryDocumentsModule",
                                                  {{"cellItemsFactory", [this](auto& f) {
                                                        f.cellItemsFactory =
                                                            cellItemsFactoryDocumentsModule();
                                                    }}});
}

std::shared_ptr<QVDocumentsCellItemsFactory>
QVDocumentsAssembly::cellItemsFactoryDocumentsModule() {
    return define<QVDocumentsCellItemsFactory>("cellItemsFactoryDocumentsModule");
}
