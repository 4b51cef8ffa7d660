/*
 * Declares a fixed-height notice row that can be subclassed.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>
#include <string>

// A one-line notice in the conversation.
class QVChatSystemNoticeTableViewCellItem : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 60;

    // Read when a cell is configured, so a later change shows only after the next configuring.
    std::string title;

    // Not virtual: hiding it in a subclass would not change what this class registers and
    // dequeues.
    std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
