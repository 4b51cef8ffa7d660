/*
 * Declares no events, because the carousel's interactor has nothing to report.
 */
#pragma once

class QVFeedSyndicateCarouselInteractorOutput {
public:
    virtual ~QVFeedSyndicateCarouselInteractorOutput() = default;
};
