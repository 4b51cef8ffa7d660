#pragma once

// The banner asks nothing of services: its interactor has no operations.
class QVFeedSyndicateBannerInteractorInput {
public:
    virtual ~QVFeedSyndicateBannerInteractorInput() = default;
};
