/*
 * Declares the row model that carries a term from the cell items factory to the cell.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <memory>

class QVSearchTerm;

// One suggestion, after the search icon; 44 points high.
class QVSearchAutocompleteBaseTableViewCellItem final : public KVBTableViewCellItem {
public:
    static constexpr double kHeight = 44;
    // Registration and dequeuing must share this key; it is named after the item, not the cell
    // class.
    static constexpr const char* kCellReuseIdentifier = "QVSearchAutocompleteBaseTableViewCellItem";

    // Shared with the caller's list; may be null, in which case the row shows no text.
    std::shared_ptr<QVSearchTerm> object;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
