/*
 * Declares the factory that turns ranked members into one table section.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVRankingItem;
class QVRankingListCellItemsFactory;

class QVRankingListSectionItemsFactory {
public:
    /* Must be set before a section is requested, because it supplies the rows. */
    std::shared_ptr<QVRankingListCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItemProtocol> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVRankingItem>>& items) const;
};
