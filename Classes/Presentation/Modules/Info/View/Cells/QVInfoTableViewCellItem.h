#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

class QVInfo;

// A name on the left and its value right-aligned, one line each; as high as the taller text
// with 12 points above and below.
class QVInfoTableViewCellItem final : public KVBTableViewCellItem {
public:
    std::shared_ptr<QVInfo> object;

    // The name of the item class.
    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
