/*
 * Stands in the view's place for the card module although it draws nothing: it only attaches
 * behaviour to the items it is given.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/Submodules/FeedSyndicateCarouselCollection/View/QVFeedSyndicateCarouselCollectionViewInput.h"

#include <memory>

class QVFeedSyndicateCarouselCollectionViewOutput;

// The cards' view role: a tapped card deselects and reports its syndicate.
class QVFeedSyndicateCarouselCollectionDataDisplayManager final
    : public QVFeedSyndicateCarouselCollectionViewInput,
      public std::enable_shared_from_this<QVFeedSyndicateCarouselCollectionDataDisplayManager> {
public:
    // Weak, as the presenter behind it owns this object.
    std::weak_ptr<QVFeedSyndicateCarouselCollectionViewOutput> output;

    // There is nothing to prepare, because all the work happens per section.
    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) override;
};
