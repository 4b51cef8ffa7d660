#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVFeedObject;
class QVSearchDetailsCellItemsFactory;

class QVSearchDetailsSectionItemsFactory final {
public:
    std::shared_ptr<QVSearchDetailsCellItemsFactory> cellItemsFactory;

    // One row per object that has a row, in order.
    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemForSearchObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};
