#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/QVFeedSyndicateCarouselViewInput.h"

#include <memory>

class QVFeedSyndicateCarouselViewOutput;

// The carousel's view role: the strip's drags reach the presenter. The row has no tap.
class QVFeedSyndicateCarouselDataDisplayManager final
    : public QVFeedSyndicateCarouselViewInput,
      public std::enable_shared_from_this<QVFeedSyndicateCarouselDataDisplayManager> {
public:
    std::weak_ptr<QVFeedSyndicateCarouselViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
