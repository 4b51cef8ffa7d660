/*
 * Declares the table row item for one investor type, with sizing and reuse shared by its variants
 * and the look left to one overridable method.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>

class QVInvestorType;
class QVInvestorTypeTableViewCell;

// A type's row: black title, the current-type mark or an arrow, indented by its depth.
class QVInvestorTypeBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kMinimumHeight = 56;
    // Root rows inherit this identifier, so a cell can pass between the two kinds of row.
    static constexpr const char* kCellIdentifier = "QVInvestorTypeTableViewCell";

    std::shared_ptr<QVInvestorType> investorType;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;

protected:
    // Called for the sizing cell as well as for visible ones, so an override must set whatever
    // affects the height.
    virtual void configureTypeCell(QVInvestorTypeTableViewCell& cell);
};
