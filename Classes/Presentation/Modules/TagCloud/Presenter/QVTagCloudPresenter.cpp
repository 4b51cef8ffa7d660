/*
 * Coordinates a tag cloud between its host, its view and the chip submodule. The host configures
 * title and type first, then asks for sections; each request goes to the submodule for chips, to
 * the section factory for rows and to the view for event handling. Events travel back the other
 * way and are passed to the host with this module as the sender.
 */
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudPresenter.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudSectionItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Presenter/QVTagCloudModuleOutput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Presenter/QVTagCloudSubmoduleInput.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewSectionItem.h"
#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVTagCloudPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVTagCloudPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // ModuleOutput is a virtual base, so only a dynamic cast can get down to the host interface.
    // An object that does not implement it leaves the link empty, and later events go nowhere.
    moduleOutput_ = std::dynamic_pointer_cast<QVTagCloudModuleOutput>(output);
}

void QVTagCloudPresenter::configureModuleWithTitle(const std::optional<std::string>& newTitle) {
    configureModuleWithTitleType(newTitle, 0);
}

void QVTagCloudPresenter::configureModuleWithTitleType(const std::optional<std::string>& newTitle,
                                                       int32_t newType) {
    // Stored before the view is set up and read again on each section request, so a new title or
    // type affects later sections, not those already handed out.
    type = newType;
    title = newTitle;
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem> QVTagCloudPresenter::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) {
    auto chips = QVRequired(*this, submoduleInput, "submoduleInput")
                     .sectionItemWithCellItemsFromObjects(tags);
    // The chips form a single collection section, so the list has one element and the table
    // section gets four rows, whatever the number of tags.
    auto section = QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
                       .sectionItemWithCollectionViewSectionItemsTitleType({chips}, title, type);
    // Must precede the return: this hooks the view up to the new section's events, which come back
    // through the viewDid methods below.
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({section});
    return section;
}

void QVTagCloudPresenter::viewDidSelectCellWithObject(const std::shared_ptr<QVBaseObject>& object) {
    // Locking keeps the host alive for the length of the call; once it is gone the event is
    // dropped. The other event methods do the same.
    if (auto output = moduleOutput_.lock())
        output->moduleTagCloudDidSelectCellWithObject(shared_from_this(), object);
}

void QVTagCloudPresenter::viewDidRequestShowMoreForObject(
    const std::shared_ptr<QVBaseObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleTagCloudDidRequestShowMoreWithObject(shared_from_this(), object);
}

void QVTagCloudPresenter::submoduleTagCloudDidSelectCellWithObject(
    const std::shared_ptr<QVTagCloudSubmoduleInput>&, const std::shared_ptr<QVTagCloudItem>& tag) {
    if (auto output = moduleOutput_.lock())
        output->moduleTagCloudDidSelectCollectionViewCellWithObject(shared_from_this(), tag);
}

void QVTagCloudPresenter::submoduleTagCloudDidDeselectCellWithObject(
    const std::shared_ptr<QVTagCloudSubmoduleInput>&, const std::shared_ptr<QVTagCloudItem>& tag) {
    if (auto output = moduleOutput_.lock())
        output->moduleTagCloudDidDeselectCollectionViewCellWithObject(shared_from_this(), tag);
}
