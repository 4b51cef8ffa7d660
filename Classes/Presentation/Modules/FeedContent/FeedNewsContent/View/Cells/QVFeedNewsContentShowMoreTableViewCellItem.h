/*
 * Declares a row item without any data of its own; what happens on a tap is assigned from outside
 * through the inherited itemDidSelectBlock.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

// The "READ FULL ARTICLE" row.
class QVFeedNewsContentShowMoreTableViewCellItem final : public KVBTableViewCellItem {
public:
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    // Empty because the cell sets its own text and image when it is constructed.
    void configureCell(const std::shared_ptr<platform::TableViewCell>&) override {}
};
