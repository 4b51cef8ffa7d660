/*
 * Sits between the tag cloud module and its chips. On the way in, a request for a section goes to
 * the factory and then to the view, which attaches the tap handlers. On the way back, the view
 * reports a tag and the presenter forwards it to moduleOutput with itself as the sender.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmodulePresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmoduleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewSectionItem.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/QVTagCloudSubmoduleViewInput.h"

void QVTagCloudSubmodulePresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewSectionItem>
QVTagCloudSubmodulePresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) {
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCellItemsFromObjects(tags);
    // Wiring comes before the return, so the caller gets chips that already report taps. Without
    // this step the section would show but its taps would go nowhere.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVTagCloudSubmodulePresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVTagCloudItem>& tag) {
    // If the tag cloud is already gone the event is dropped. A successful lock also keeps it alive
    // until the call returns.
    if (auto output = moduleOutput.lock())
        output->submoduleTagCloudDidSelectCellWithObject(shared_from_this(), tag);
}

void QVTagCloudSubmodulePresenter::viewDidDeselectCellWithObject(
    const std::shared_ptr<QVTagCloudItem>& tag) {
    if (auto output = moduleOutput.lock())
        output->submoduleTagCloudDidDeselectCellWithObject(shared_from_this(), tag);
}
