#pragma once

#include <memory>

class QVFeedObject;
class QVSearchBaseTableViewCellItem;

// The result row a search object asks for through its row class, holding the object.
class QVSearchResultCellItems {
public:
    static std::shared_ptr<QVSearchBaseTableViewCellItem>
    cellItemForSearchObject(const std::shared_ptr<QVFeedObject>& object);
};
