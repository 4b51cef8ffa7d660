#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerPresenter.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlock.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewInput.h"

std::shared_ptr<platform::ModuleOutput> QVFeedSyndicateBannerPresenter::moduleOutput() const {
    return moduleOutput_.lock();
}

void QVFeedSyndicateBannerPresenter::setModuleOutput(
    const std::shared_ptr<platform::ModuleOutput>& output) {
    moduleOutput_ = std::dynamic_pointer_cast<QVFeedSyndicateBannerModuleOutput>(output);
}

void QVFeedSyndicateBannerPresenter::configureModule() {
    QVRequired(*this, view, "view").setupInitialState();
}

std::shared_ptr<KVBTableViewSectionItem>
QVFeedSyndicateBannerPresenter::sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) {
    auto sectionItem =
        QVRequired(*this, sectionItemsFactory, "sectionItemsFactory")
            .sectionItemWithCellItemsFromObjects(
                block ? block->feedObjects().value_or(QVFeedBlock::FeedObjects::value_type())
                      : QVFeedBlock::FeedObjects::value_type());
    QVRequired(*this, view, "view").setupEventsHandlingForSectionItems({sectionItem});
    return sectionItem;
}

void QVFeedSyndicateBannerPresenter::viewDidSelectCellWithObject(
    const std::shared_ptr<QVFeedObject>& object) {
    if (auto output = moduleOutput_.lock())
        output->moduleFeedSyndicateBannerDidSelectCellWithObject(shared_from_this(), object);
}
