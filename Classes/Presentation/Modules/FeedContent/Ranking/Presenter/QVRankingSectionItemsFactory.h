#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVRanking;
class QVRankingCellItemsFactory;

// The ranking page's header section: one section of the cell items factory's rows.
class QVRankingSectionItemsFactory {
public:
    std::shared_ptr<QVRankingCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVRanking>>& rankings) const;
};
