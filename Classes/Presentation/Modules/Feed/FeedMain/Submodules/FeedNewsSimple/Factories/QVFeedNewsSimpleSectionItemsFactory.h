#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedNewsSimpleCellItemsFactory;
class QVFeedObject;

// One section without header or footer holding the rows of the news items.
class QVFeedNewsSimpleSectionItemsFactory {
public:
    std::shared_ptr<QVFeedNewsSimpleCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
