/*
 * Carries row taps from the banner's view to its presenter.
 */
#pragma once

#include <memory>

class QVFeedObject;

class QVFeedSyndicateBannerViewOutput {
public:
    virtual ~QVFeedSyndicateBannerViewOutput() = default;

    /* The object is null when the row has gone. */
    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
