/*
 * Stands between the module that asks for a carousel and the view that wires its taps. A section
 * is built by the factory and handed to the view before the caller gets it. A tap comes back from
 * the view and leaves through the module output as one of two events.
 */
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmodulePresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/People/Submodule/Presenter/QVPeopleSubmoduleOutput.h"
#include "Classes/Presentation/Modules/People/Submodule/View/QVPeopleSubmoduleViewInput.h"

void QVPeopleSubmodulePresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBCollectionViewSectionItem>
QVPeopleSubmodulePresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) {
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCellItemsFromObjects(people, limit);
    // Must come before the return, so that the cards already answer taps when the caller shows
    // them.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVPeopleSubmodulePresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVPeopleModuleProfile>& person) {
    auto output = moduleOutput.lock();
    // The output is held weakly, so a tap that arrives after it is gone is dropped.
    if (!output) return;
    if (person)
        output->submodulePeopleDidSelectCellWithObject(shared_from_this(), person);
    else
        output->submodulePeopleDidRequestShowMore(shared_from_this());
}
