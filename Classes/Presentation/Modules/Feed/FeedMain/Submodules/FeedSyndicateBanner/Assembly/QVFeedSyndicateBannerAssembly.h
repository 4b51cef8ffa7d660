#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedSyndicateBannerCellItemsFactory;
class QVFeedSyndicateBannerDataDisplayManager;
class QVFeedSyndicateBannerInteractor;
class QVFeedSyndicateBannerPresenter;
class QVFeedSyndicateBannerSectionItemsFactory;

// Every resolution of the presenter builds one new, complete syndicate banner submodule whose view
// and interactor report to that presenter.
class QVFeedSyndicateBannerAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedSyndicateBannerDataDisplayManager> viewFeedSyndicateBannerModule();
    std::shared_ptr<QVFeedSyndicateBannerInteractor> interactorFeedSyndicateBannerModule();
    std::shared_ptr<QVFeedSyndicateBannerPresenter> presenterFeedSyndicateBannerModule();
    std::shared_ptr<QVFeedSyndicateBannerSectionItemsFactory>
    sectionItemsFactoryFeedSyndicateBannerModule();
    std::shared_ptr<QVFeedSyndicateBannerCellItemsFactory>
    cellItemsFactoryFeedSyndicateBannerModule();

protected:
    void declare() override;
};
