#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Factories/QVFeedEventsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Presenter/QVFeedEventsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/QVFeedEventsViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVFeedEventsPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedEventsPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedEventsModuleOutput>(output);
}

void QVFeedEventsPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedEventsPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    auto sectionItem =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedEventsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedEventsDidSelectCellWithObject(shared_from_this(), object);
}

std::shared_ptr<QVFeedSubmoduleOutput> QVFeedEventsPresenter::submoduleOutput() const {
    return moduleOutput_.lock();
}
