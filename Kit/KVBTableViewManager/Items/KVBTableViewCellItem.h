#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItemProtocol.h"

#include <functional>

// The base of the screens' row items. Height, cell and registration must be overridden (the base
// throws KVBAbstractMethodException); selection, deselection and swipe deletion run the blocks
// below when they are set, each read at the moment of the event.
class KVBTableViewCellItem : public KVBTableViewCellItemProtocol {
public:
    using Block =
        std::function<void(platform::TableView& tableView, const platform::IndexPath& indexPath)>;

    Block itemDidSelectBlock;
    Block itemDidDeselectBlock;
    // Runs after the row was removed by swipe-to-delete.
    Block itemDidDeleteBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void didSelectInTableViewAtIndexPath(platform::TableView& tableView,
                                         const platform::IndexPath& indexPath) override;
    void didDeselectInTableViewAtIndexPath(platform::TableView& tableView,
                                           const platform::IndexPath& indexPath) override;
    void didRemoveFromTableViewAtIndexPath(platform::TableView& tableView,
                                           const platform::IndexPath& indexPath) override;
};
