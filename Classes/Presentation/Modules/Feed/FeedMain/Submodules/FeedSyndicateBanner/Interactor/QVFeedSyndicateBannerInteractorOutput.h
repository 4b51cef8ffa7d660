/*
 * Declares no events, because the banner's interactor has nothing to report.
 */
#pragma once

class QVFeedSyndicateBannerInteractorOutput {
public:
    virtual ~QVFeedSyndicateBannerInteractorOutput() = default;
};
