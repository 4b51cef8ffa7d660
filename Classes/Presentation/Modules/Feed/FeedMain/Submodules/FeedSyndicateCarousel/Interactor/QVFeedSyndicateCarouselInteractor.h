/*
 * Gives the carousel module its interactor role, which adds no operations and holds just a link
 * back.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Interactor/QVFeedSyndicateCarouselInteractorInput.h"

#include <memory>

class QVFeedSyndicateCarouselInteractorOutput;

class QVFeedSyndicateCarouselInteractor final : public QVFeedSyndicateCarouselInteractorInput {
public:
    /* Weak, because the presenter is given this interactor. */
    std::weak_ptr<QVFeedSyndicateCarouselInteractorOutput> output;
};
