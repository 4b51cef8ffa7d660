/*
 * Fills the interactor's place in the card module without adding any operation, and keeps only a
 * link back to the presenter.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/Interactor/QVFeedSyndicateCarouselCollectionInteractorInput.h"

#include <memory>

class QVFeedSyndicateCarouselCollectionInteractorOutput;

class QVFeedSyndicateCarouselCollectionInteractor final
    : public QVFeedSyndicateCarouselCollectionInteractorInput {
public:
    /* Weak, because the presenter that implements this output owns the interactor. */
    std::weak_ptr<QVFeedSyndicateCarouselCollectionInteractorOutput> output;
};
