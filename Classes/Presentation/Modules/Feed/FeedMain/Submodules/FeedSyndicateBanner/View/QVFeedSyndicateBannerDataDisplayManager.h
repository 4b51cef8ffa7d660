#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/QVFeedSyndicateBannerViewInput.h"

#include <memory>

class QVFeedSyndicateBannerViewOutput;

// The banner's view role: a tapped banner row deselects and reports its banner.
class QVFeedSyndicateBannerDataDisplayManager final
    : public QVFeedSyndicateBannerViewInput,
      public std::enable_shared_from_this<QVFeedSyndicateBannerDataDisplayManager> {
public:
    std::weak_ptr<QVFeedSyndicateBannerViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
