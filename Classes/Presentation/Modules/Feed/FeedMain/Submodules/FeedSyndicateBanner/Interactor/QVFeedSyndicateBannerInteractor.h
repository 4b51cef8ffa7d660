/*
 * Gives the banner module its interactor role, which adds no operations and holds just a link
 * back.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/Interactor/QVFeedSyndicateBannerInteractorInput.h"

#include <memory>

class QVFeedSyndicateBannerInteractorOutput;

class QVFeedSyndicateBannerInteractor final : public QVFeedSyndicateBannerInteractorInput {
public:
    /* Weak, so the interactor does not keep its output alive. */
    std::weak_ptr<QVFeedSyndicateBannerInteractorOutput> output;
};
