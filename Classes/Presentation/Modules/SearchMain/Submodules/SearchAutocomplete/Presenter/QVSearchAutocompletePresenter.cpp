/*
 * Turns a list of terms into a table section whose rows are wired for taps, and passes a tapped
 * term on to the module output.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompletePresenter.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/Presenter/QVSearchAutocompleteModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteSectionItemsFactory.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchAutocomplete/View/QVSearchAutocompleteViewInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

void QVSearchAutocompletePresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null and leaves the weak pointer empty, so later picks
    // are dropped silently.
    moduleOutput = std::dynamic_pointer_cast<QVSearchAutocompleteModuleOutput>(output);
}

void QVSearchAutocompletePresenter::configureModule() {
    if (view) view->setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchAutocompletePresenter::sectionItemWithCellItemsFromObjects(const Terms& objects) {
    auto section = sectionItemsFactory->sectionItemWithCellItemsFromObjects(objects);
    // The rows are wired before the section is returned, so the caller receives it with its tap
    // handling in place; without a view it comes back unwired.
    if (view) view->setupEventsHandlingForSectionItems({section});
    return section;
}

void QVSearchAutocompletePresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVSearchTerm>& object) {
    // The locked pointer keeps the output alive for the length of the call; a null term or an
    // expired output ends the pick here.
    auto output = moduleOutput.lock();
    if (object && output)
        output->moduleSearchAutocompleteDidSelectCellWithObject(shared_from_this(), object);
}
