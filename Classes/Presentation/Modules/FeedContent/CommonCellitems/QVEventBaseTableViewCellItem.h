#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <string>

// The base of the content pages' own rows: dequeued by the item's reuse identifier; subclasses
// give the identifier, the registration, the height and the configuration.
class QVEventBaseTableViewCellItem : public KVBTableViewCellItem {
public:
    virtual std::string cellReuseIdentifier() const { return "UITableViewCell"; }

    double heightForTableView(platform::TableView&) override { return 0; }
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>&) override {}
};
