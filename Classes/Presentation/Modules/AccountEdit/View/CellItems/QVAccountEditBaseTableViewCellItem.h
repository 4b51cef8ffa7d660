#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

// The base of the profile editor's rows: a title, the current value and extra room below.
class QVAccountEditBaseTableViewCellItem
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVAccountEditBaseTableViewCellItem> {
public:
    std::string title;
    std::string value;
    double additionalBottomGap = 0;

    virtual std::string displayedTitle() const { return title; }

    double heightForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

protected:
    template <class Item> std::weak_ptr<Item> weakSelf() {
        return std::static_pointer_cast<Item>(shared_from_this());
    }
};
