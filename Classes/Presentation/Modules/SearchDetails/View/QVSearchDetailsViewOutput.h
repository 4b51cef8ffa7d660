/*
 * Lifecycle and user events the list screen reports to its presenter. View ready comes first, as
 * it fills the list and starts the first refresh.
 */
#pragma once

#include <memory>

class QVFeedObject;

class QVSearchDetailsViewOutput {
public:
    virtual ~QVSearchDetailsViewOutput() = default;

    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerViewWillAppearEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    virtual void didSelectCellWithSearchObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};
