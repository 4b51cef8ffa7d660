#pragma once

#include "Platform/UI/IndexPath.h"

#include <memory>

namespace platform {
class TableView;
class TableViewCell;
} // namespace platform

// The model of one row of a table run by KVBTableViewManager: it registers and produces its
// cell, gives the row height and reacts to selection and swipe deletion. The optional operations
// have defaults that do what an item that does not answer them gets: nothing, no editing.
class KVBTableViewCellItemProtocol {
public:
    virtual ~KVBTableViewCellItemProtocol() = default;

    virtual double heightForTableView(platform::TableView& tableView) = 0;
    // Normally dequeued from the table under the reuse identifier the item's class registered.
    virtual std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) = 0;
    virtual void didSelectInTableViewAtIndexPath(platform::TableView& tableView,
                                                 const platform::IndexPath& indexPath) = 0;
    virtual void didDeselectInTableViewAtIndexPath(platform::TableView& tableView,
                                                   const platform::IndexPath& indexPath) = 0;
    // Fills the cell; the manager calls it right after cellForTableView.
    virtual void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) = 0;
    // A class-level operation: registers the item class's cell under its reuse identifier. It
    // does not depend on the item it is called on; registering again is harmless.
    virtual void registerCellForTableView(platform::TableView& tableView) = 0;

    virtual void willDisplayCellForTableViewAtIndexPath(
        [[maybe_unused]] const std::shared_ptr<platform::TableViewCell>& cell,
        [[maybe_unused]] platform::TableView& tableView,
        [[maybe_unused]] const platform::IndexPath& indexPath) {}
    // Whether the row offers swipe-to-delete.
    virtual bool canEditInTableView([[maybe_unused]] platform::TableView& tableView) {
        return false;
    }
    // The row was removed by swipe-to-delete; the index path is the one it had.
    virtual void
    didRemoveFromTableViewAtIndexPath([[maybe_unused]] platform::TableView& tableView,
                                      [[maybe_unused]] const platform::IndexPath& indexPath) {}
};
