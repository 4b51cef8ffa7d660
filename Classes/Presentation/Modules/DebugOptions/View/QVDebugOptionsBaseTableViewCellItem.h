/*
 * Declares a table row that differs from its siblings only in title and in the tap handler
 * inherited from the base item.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

// One row of the debug options: a plain cell with its title.
class QVDebugOptionsBaseTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;
    // Shared by registration and dequeuing; these rows can reuse one another's cells because they
    // have the same layout.
    static constexpr const char* kCellIdentifier = "UITableViewCell";

    std::string title;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
