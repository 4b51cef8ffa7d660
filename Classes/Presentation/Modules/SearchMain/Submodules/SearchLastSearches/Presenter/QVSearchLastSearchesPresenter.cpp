/*
 * Has the factory build a section from the stored terms, lets the view wire its rows, and forwards
 * a tapped term to the search screen.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesPresenter.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/Presenter/QVSearchLastSearchesModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesSectionItemsFactory.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchLastSearches/View/QVSearchLastSearchesViewInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

void QVSearchLastSearchesPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // The cast gives null for an output that doesn't implement this section's interface, and picks
    // are then ignored.
    moduleOutput = std::dynamic_pointer_cast<QVSearchLastSearchesModuleOutput>(output);
}

void QVSearchLastSearchesPresenter::configureModule() {
    if (view) view->setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchLastSearchesPresenter::sectionItemWithCellItemsFromObjects(const Terms& objects) {
    auto section = sectionItemsFactory->sectionItemWithCellItemsFromObjects(objects);
    // Without a view the section is still returned, but its rows have not been wired for taps by
    // this call.
    if (view) view->setupEventsHandlingForSectionItems({section});
    return section;
}

void QVSearchLastSearchesPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVSearchTerm>& object) {
    auto output = moduleOutput.lock();
    // The null check on the term matters here: the section's title row carries none, so a tap
    // reported for it would stop at this line.
    if (object && output)
        output->moduleSearchLastSearchesDidSelectCellWithObject(shared_from_this(), object);
}
