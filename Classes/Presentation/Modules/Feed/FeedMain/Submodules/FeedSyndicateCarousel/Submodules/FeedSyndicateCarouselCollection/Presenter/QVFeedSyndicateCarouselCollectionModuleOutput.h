#pragma once

#include <memory>

class QVFeedObject;
class QVFeedSyndicateCarouselCollectionModuleInput;

// The carousel that owns the cards hears a tapped card's syndicate, or none when the card is
// gone.
class QVFeedSyndicateCarouselCollectionModuleOutput {
public:
    virtual ~QVFeedSyndicateCarouselCollectionModuleOutput() = default;

    virtual void moduleFeedSyndicateCarouselCollectionDidSelectCellWithObject(
        const std::shared_ptr<QVFeedSyndicateCarouselCollectionModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};
