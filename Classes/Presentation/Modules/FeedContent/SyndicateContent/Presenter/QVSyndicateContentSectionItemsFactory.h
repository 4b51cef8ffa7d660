#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVSyndicate;
class QVSyndicateContentCellItemsFactory;

// The syndicate page's first section: one section of the cell items factory's rows.
class QVSyndicateContentSectionItemsFactory {
public:
    std::shared_ptr<QVSyndicateContentCellItemsFactory> cellItemsFactory;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVSyndicate>>& syndicates) const;
};
