#pragma once

// The carousel asks nothing of services: its interactor has no operations.
class QVFeedSyndicateCarouselInteractorInput {
public:
    virtual ~QVFeedSyndicateCarouselInteractorInput() = default;
};
