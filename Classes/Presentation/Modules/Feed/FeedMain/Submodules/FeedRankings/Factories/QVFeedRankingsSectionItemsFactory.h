#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedRankingsCellItemsFactory;
class QVFeedObject;

// One section without header or footer holding the rows of the news items.
class QVFeedRankingsSectionItemsFactory {
public:
    std::shared_ptr<QVFeedRankingsCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
