/*
 * Declares the table item for the row that adds people; it carries no data, since the row looks
 * the same for every chat.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

// The "Add person" row of group settings.
class QVChatSettingsAddPersonTableViewCellItem final : public KVBTableViewCellItem {
public:
    // Leaves 8 points above and below the 40-point disc of the cell.
    static constexpr double kHeight = 56;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
