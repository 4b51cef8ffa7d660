/*
 * Declares a feed row of constant height that needs no data from its creator.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

// A one-point row that is only the base cell's separator line.
class QVFeedSeparatorTableViewCellItem : public KVBTableViewCellItem {
public:
    // In points, and the whole height of the row, so nothing has to be measured.
    static constexpr double kHeight = 1;

    // Named after the item's dynamic class, so a subclass must be registered separately.
    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
