#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <optional>
#include <string>

// A Settings row of 44 points: a title and, when there is one, a value instead of the arrow.
class QVAccountBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::string title;
    std::optional<std::string> subtitle;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
