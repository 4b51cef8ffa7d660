/*
 * Binds the shared block presenter template to the syndicate banner's own view, interactor,
 * factory and host types, and adds the handling of a tapped row. A tap arrives through
 * QVFeedSyndicateBannerViewOutput and leaves through QVFeedSyndicateBannerModuleOutput together
 * with this module. The rest of the presenter's behaviour is inherited from the template.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedBlockSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Factories/QVFeedSyndicateBannerSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Interactor/QVFeedSyndicateBannerInteractorOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Presenter/QVFeedSyndicateBannerModuleOutput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewInput.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewOutput.h"

class QVFeedSyndicateBannerInteractorInput;

// Hands a tapped banner to the host; the banner offers no row actions.
class QVFeedSyndicateBannerPresenter final
    : public QVFeedBlockSubmodulePresenter<
          QVFeedSyndicateBannerModuleInput, QVFeedSyndicateBannerViewOutput,
          QVFeedSyndicateBannerInteractorOutput, QVFeedSyndicateBannerModuleOutput,
          QVFeedSyndicateBannerSectionItemsFactory, QVFeedSyndicateBannerViewInput,
          QVFeedSyndicateBannerInteractorInput> {
public:
    // The object is null when the tapped row no longer exists; it is passed to the host unchanged,
    // so the host has to accept null.
    void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) override;
};
