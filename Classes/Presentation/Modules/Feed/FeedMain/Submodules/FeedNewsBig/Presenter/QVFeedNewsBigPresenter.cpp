#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Presenter/QVFeedNewsBigModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/QVFeedNewsBigViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVFeedNewsBigPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedNewsBigPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedNewsBigModuleOutput>(output);
}

void QVFeedNewsBigPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedNewsBigPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    auto sectionItem =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedNewsBigPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedNewsBigDidSelectCellWithObject(shared_from_this(), object);
}

void QVFeedNewsBigPresenter::viewPressedPlayButtonWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedNewsBigPlayVideoButtonPressedWithObject(shared_from_this(), object);
}

std::shared_ptr<QVFeedSubmoduleOutput> QVFeedNewsBigPresenter::submoduleOutput() const {
    return moduleOutput_.lock();
}
