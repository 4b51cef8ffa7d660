#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVRankingItem;

// One row per ranked member, in the given order; nothing filtered or numbered.
class QVRankingListCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVRankingItem>>& items) const;
};
