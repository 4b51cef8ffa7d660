#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedSyndicateBannerCellItemsFactory;
class QVFeedObject;

// One section without header or footer holding the banner rows.
class QVFeedSyndicateBannerSectionItemsFactory {
public:
    std::shared_ptr<QVFeedSyndicateBannerCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
