#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <cstdint>
#include <optional>
#include <string>

// The 44-point title row at the head of a section: the title alone, or with a positive count
// the count before it and a plural "S" after it from 2 on. The title is shown as cased.
class QVTagCloudTitleTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::optional<std::string> title;
    int64_t count = 0;

    // The cell class's name.
    static std::string cellReuseIdentifier();
    std::string text() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
