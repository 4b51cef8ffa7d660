#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimplePresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Factories/QVFeedNewsSimpleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Presenter/QVFeedNewsSimpleModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/QVFeedNewsSimpleViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVFeedNewsSimplePresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedNewsSimplePresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedNewsSimpleModuleOutput>(output);
}

void QVFeedNewsSimplePresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedNewsSimplePresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    auto sectionItem =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedNewsSimplePresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedNewsSimpleDidSelectCellWithObject(shared_from_this(), object);
}

std::shared_ptr<QVFeedSubmoduleOutput> QVFeedNewsSimplePresenter::submoduleOutput() const {
    return moduleOutput_.lock();
}
