#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

// The base of the syndicate page's own rows: each registers and dequeues its cell under its
// cellReuseIdentifier.
class QVSyndicateContentBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    virtual std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>&) override {}
};
