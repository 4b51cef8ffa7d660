#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFeedObject;

// One banner row per item, in order, without spacers.
class QVFeedSyndicateBannerCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects) const;
};
