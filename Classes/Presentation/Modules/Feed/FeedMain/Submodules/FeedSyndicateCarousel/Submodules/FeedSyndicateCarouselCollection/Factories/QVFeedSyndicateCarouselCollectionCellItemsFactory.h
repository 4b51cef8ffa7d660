#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewCellItemProtocol;
class QVFeedObject;

// One new card per syndicate, in order.
class QVFeedSyndicateCarouselCollectionCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects) const;
};
