#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <cstdint>
#include <string>

// The row that stands for the rows a section still hides; its tap is wired by the section's
// module.
class QVFeedShowMoreTableViewCellItem : public KVBTableViewCellItem {
public:
    uint64_t count = 0;

    // The item's class name.
    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
