#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Presenter/QVFeedRankingsModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/QVFeedRankingsViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVFeedRankingsPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedRankingsPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedRankingsModuleOutput>(output);
}

void QVFeedRankingsPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedRankingsPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    auto sectionItem =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedRankingsPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedRankingsDidSelectCellWithObject(shared_from_this(), object);
}

std::shared_ptr<QVFeedSubmoduleOutput> QVFeedRankingsPresenter::submoduleOutput() const {
    return moduleOutput_.lock();
}
