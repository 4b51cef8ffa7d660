#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVFeedObject;

// The row of one syndicate banner: a plain selectable row without swipe actions. Its height is
// measured on one cell shared by every banner row.
class QVFeedSyndicateBannerBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    std::shared_ptr<QVFeedObject> object;

    // The item class's name.
    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
