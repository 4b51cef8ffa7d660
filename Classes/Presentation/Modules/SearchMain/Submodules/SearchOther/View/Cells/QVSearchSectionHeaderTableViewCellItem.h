#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>

class QVSearchBlock;

// A result block's header: its title with an arrow, 44 points high; a tap shows all its results.
class QVSearchSectionHeaderTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;
    static constexpr const char* kCellReuseIdentifier = "QVSearchSectionHeaderTableViewCellItem";

    std::shared_ptr<QVSearchBlock> searchBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
