#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVSearchTerm;

// A row of the last searches' section, reused among rows of its own class; 32 points high.
class QVSearchLastSearchesBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 32;

    std::shared_ptr<QVSearchTerm> object;

    virtual std::string cellReuseIdentifier() const = 0;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>&) override {}
};
