/*
 * Builds the autocomplete section's module: a data display manager as the view, a presenter, and
 * the two factories that make sections and cells. Each method defines one part under the method's
 * own name and fills its links by calling the other methods. View and presenter point at each
 * other, and from the presenter the chain runs on to the section factory and then to the cell
 * factory.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Assembly/QVSearchAutocompleteAssembly.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompleteModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompletePresenter.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteCellItemsFactory.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteDataDisplayManager.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteSectionItemsFactory.h"

void QVSearchAutocompleteAssembly::declare() {
    // Passes the base assembly the accessors of the parts defined below.
    accessors(&QVSearchAutocompleteAssembly::viewSearchAutocompleteModule,
              &QVSearchAutocompleteAssembly::presenterSearchAutocompleteModule,
              &QVSearchAutocompleteAssembly::sectionItemsFactorySearchAutocompleteModule,
              &QVSearchAutocompleteAssembly::cellItemsFactorySearchAutocompleteModule);
}

std::shared_ptr<QVSearchAutocompleteDataDisplayManager>
QVSearchAutocompleteAssembly::viewSearchAutocompleteModule() {
    // The presenter's method leads back to this one, so each link is handed over as a closure for
    // define to run, not as a finished object. Creating the linked part up front would make the
    // two methods call each other without end.
    return define<QVSearchAutocompleteDataDisplayManager>(
        "viewSearchAutocompleteModule", {{"output", [this](auto& view) {
                                              // Converted to the view-output interface, the only
                                              // side of the presenter the view is linked to.
                                              view.output =
                                                  std::shared_ptr<QVSearchAutocompleteViewOutput>(
                                                      presenterSearchAutocompleteModule());
                                          }}});
}

std::shared_ptr<QVSearchAutocompletePresenter>
QVSearchAutocompleteAssembly::presenterSearchAutocompleteModule() {
    return define<QVSearchAutocompletePresenter>(
        "presenterSearchAutocompleteModule",
        {{"view",
          [this](auto& presenter) {
              // Closes the circle with the view, again through an interface, so the presenter does
              // not depend on the concrete display manager.
              presenter.view =
                  std::shared_ptr<QVSearchAutocompleteViewInput>(viewSearchAutocompleteModule());
          }},
         {"sectionItemsFactory", [this](auto& presenter) {
              presenter.sectionItemsFactory = sectionItemsFactorySearchAutocompleteModule();
          }}});
}

std::shared_ptr<QVSearchAutocompleteSectionItemsFactory>
QVSearchAutocompleteAssembly::sectionItemsFactorySearchAutocompleteModule() {
    return define<QVSearchAutocompleteSectionItemsFactory>(
        "sectionItemsFactorySearchAutocompleteModule",
        {{"cellItemsFactory", [this](auto& factory) {
              factory.cellItemsFactory = cellItemsFactorySearchAutocompleteModule();
          }}});
}

std::shared_ptr<QVSearchAutocompleteCellItemsFactory>
QVSearchAutocompleteAssembly::cellItemsFactorySearchAutocompleteModule() {
    // The chain ends here: this factory is defined without links to other parts.
    return define<QVSearchAutocompleteCellItemsFactory>("cellItemsFactorySearchAutocompleteModule");
}
