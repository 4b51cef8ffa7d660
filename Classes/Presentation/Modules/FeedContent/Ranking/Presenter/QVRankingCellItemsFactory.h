#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVRanking;

// For each ranking its header row, then its description collapsed.
class QVRankingCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVRanking>>& rankings) const;
};
