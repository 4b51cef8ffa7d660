#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVFeedNewsBigCellItemsFactory;
class QVFeedObject;

// One section without header or footer holding the rows of the news items.
class QVFeedNewsBigSectionItemsFactory {
public:
    std::shared_ptr<QVFeedNewsBigCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
