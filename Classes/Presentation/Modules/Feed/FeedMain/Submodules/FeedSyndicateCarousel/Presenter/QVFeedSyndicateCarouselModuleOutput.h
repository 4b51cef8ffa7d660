#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVFeedObject;
class QVFeedSyndicateCarouselModuleInput;

// What the host of a syndicate carousel hears: a tapped card and, when it cares, the start of
// each sideways drag of the strip. The carousel offers no row actions.
class QVFeedSyndicateCarouselModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleFeedSyndicateCarouselDidSelectCollectionViewCellWithObject(
        const std::shared_ptr<QVFeedSyndicateCarouselModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void moduleFeedSyndicateCarouselDidTriggerSwipeRightEvent() {}
    virtual void moduleFeedSyndicateCarouselDidTriggerSwipeLeftEvent() {}
};
