/*
 * Takes the swipe events that the carousel rows' blocks send on.
 */
#pragma once

class QVFeedSyndicateCarouselViewOutput {
public:
    virtual ~QVFeedSyndicateCarouselViewOutput() = default;

    virtual void didTriggerSwipeRightEvent() = 0;
    virtual void didTriggerSwipeLeftEvent() = 0;
};
