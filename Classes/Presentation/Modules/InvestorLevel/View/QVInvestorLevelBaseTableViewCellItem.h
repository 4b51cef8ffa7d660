/*
 * Describes a table row that holds its level and supplies the height, cell and text for it.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>

class QVInvestorLevel;

// One level's row.
class QVInvestorLevelBaseTableViewCellItem final : public KVBTableViewCellItem {
public:
    // Includes the 6 points the card leaves above and below itself, so the card is 64 high.
    static constexpr double kHeight = 76;
    static constexpr const char* kCellIdentifier = "QVInvestorLevelBaseTableViewCell";

    // Passed to the presenter when the row is chosen.
    std::shared_ptr<QVInvestorLevel> object;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
