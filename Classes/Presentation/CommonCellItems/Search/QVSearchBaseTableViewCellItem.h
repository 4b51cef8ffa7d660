#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>

class QVFeedObject;

// The base of every search result row: the object it shows and hands on when tapped.
class QVSearchBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    std::shared_ptr<QVFeedObject> searchObject;
};
