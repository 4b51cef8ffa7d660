#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Interactor/QVFeedSyndicateBannerInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewOutput.h"

#include <memory>

class QVFeedSyndicateBannerInteractorInput;
class QVFeedSyndicateBannerModuleOutput;
class QVFeedSyndicateBannerSectionItemsFactory;
class QVFeedSyndicateBannerViewInput;

// Builds the section of one syndicate banner block and hands a tapped banner to the host.
class QVFeedSyndicateBannerPresenter final
    : public QVFeedSyndicateBannerModuleInput,
      public QVFeedSyndicateBannerViewOutput,
      public QVFeedSyndicateBannerInteractorOutput,
      public std::enable_shared_from_this<QVFeedSyndicateBannerPresenter> {
public:
    std::shared_ptr<QVFeedSyndicateBannerViewInput> view;
    std::shared_ptr<QVFeedSyndicateBannerInteractorInput> interactor;
    std::shared_ptr<QVFeedSyndicateBannerSectionItemsFactory> sectionItemsFactory;

    std::shared_ptr<platform::ModuleOutput> moduleOutput() const override;
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;

    void configureModule() override;
    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithBlock(const std::shared_ptr<QVFeedBlock>& block) override;

    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;

private:
    std::weak_ptr<QVFeedSyndicateBannerModuleOutput> moduleOutput_;
};
