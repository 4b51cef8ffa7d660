/*
 * Declares a row with a fixed title and no data of its own; what a tap does is set from outside
 * through itemDidSelectBlock.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

class QVAccountLogoutTableViewCellItem : public KVBTableViewCellItem {
public:
    /* The height in points, the same as a plain settings row. */
    static constexpr double kHeight = 44;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
