/*
 * Declares the table row that carries a firm to its header cell, with the reuse identifier, height
 * and button callback that go with it.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

class QVFirm;

// The firm page's header row; the web-site button runs sourceButtonDidSelectBlock.
class QVFirmContentMainInfoTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVFirmContentMainInfoTableViewCellItem> {
public:
    // May be null; the cell then gets empty texts and no image URL.
    std::shared_ptr<QVFirm> firm;
    std::function<void()> sourceButtonDidSelectBlock;

    static std::string cellReuseIdentifier();

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    // Runs the block if one is set, and otherwise does nothing.
    void sourceButtonPressed();
};
