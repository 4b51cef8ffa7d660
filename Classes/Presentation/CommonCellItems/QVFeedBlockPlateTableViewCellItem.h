#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Color.h"

#include <string>

// A 44-point row with a title plate. A subclass registers and dequeues under its own class name.
class QVFeedBlockPlateTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;

    std::string title;
    platform::Color color = platform::Color::blackColor();

    // The reuse identifier: the name of the item's own class.
    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
