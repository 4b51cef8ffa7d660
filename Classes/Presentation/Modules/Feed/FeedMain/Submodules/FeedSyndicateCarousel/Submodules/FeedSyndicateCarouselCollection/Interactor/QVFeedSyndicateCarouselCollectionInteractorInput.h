#pragma once

// The cards ask nothing of services: the interactor has no operations.
class QVFeedSyndicateCarouselCollectionInteractorInput {
public:
    virtual ~QVFeedSyndicateCarouselCollectionInteractorInput() = default;
};
