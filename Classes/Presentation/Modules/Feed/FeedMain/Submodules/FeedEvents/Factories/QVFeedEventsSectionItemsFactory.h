#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedEventsCellItemsFactory;
class QVFeedObject;

// One section without header or footer holding the rows of the news items.
class QVFeedEventsSectionItemsFactory {
public:
    std::shared_ptr<QVFeedEventsCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
