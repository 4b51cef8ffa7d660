/*
 * Sits between the search screen and one kind of results section. On the way in, a block goes to
 * the factory and the finished section to the view, which attaches the tap handlers. On the way
 * out, a tap reported by the view is passed to the module output with this presenter as the
 * sender.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherPresenter.h"

#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/Presenter/QVSearchOtherModuleOutput.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherSectionItemsFactory.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherViewInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

void QVSearchOtherPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null and clears the link, after which taps go unreported.
    moduleOutput = std::dynamic_pointer_cast<QVSearchOtherModuleOutput>(output);
}

void QVSearchOtherPresenter::configureModule() {
    if (view) view->setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchOtherPresenter::sectionItemWithBlock(const std::shared_ptr<QVSearchBlock>& block) {
    auto section = sectionItemsFactory->sectionItemWithSearchBlock(block);
    // Handlers are attached before the section is returned, so the caller gets it ready for taps.
    // The factory returns null for a null block, and that null is passed on.
    if (section && view) view->setupEventsHandlingForSectionItems({section});
    return section;
}

void QVSearchOtherPresenter::viewDidSelectSectionsHeaderWithSearchBlock(
    const std::shared_ptr<QVSearchBlock>& block) {
    if (auto output = moduleOutput.lock())
        output->moduleSearchOtherDidSelectHeaderCellWithObject(shared_from_this(), block);
}

void QVSearchOtherPresenter::viewDidSelectCellWithSearchObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput.lock())
        output->moduleSearchOtherDidSelectItemCellWithObject(shared_from_this(), object);
}
