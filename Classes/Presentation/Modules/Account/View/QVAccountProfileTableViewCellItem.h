/*
 * Declares the row item that carries a user to the header cell, along with the block to run when
 * the company is tapped.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

class QVUser;

// The member's header row.
class QVAccountProfileTableViewCellItem : public KVBTableViewCellItem {
public:
    // May be null; the cell is then configured with blank texts.
    std::shared_ptr<QVUser> user;
    // Copied into the cell on configuration, so set it before that.
    std::function<void()> itemDidRequestShowFirmBlock;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
