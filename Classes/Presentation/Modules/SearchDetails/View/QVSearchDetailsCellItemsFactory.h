#pragma once

#include <memory>

class QVFeedObject;
class QVSearchBaseTableViewCellItem;

class QVSearchDetailsCellItemsFactory final {
public:
    // Null when the object's row class is no result row.
    std::shared_ptr<QVSearchBaseTableViewCellItem>
    cellItemForSearchObject(const std::shared_ptr<QVFeedObject>& object);
};
