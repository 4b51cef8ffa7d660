/*
 * Declares the row item that carries a news item into the title cell; newsContent has to be set
 * before the row is measured or configured, since a null one gives empty texts.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>

class QVNewsContent;
namespace platform {
class Control;
}

// The preview's title and source; the source is a button.
class QVFeedNewsContentInfoTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVFeedNewsContentInfoTableViewCellItem> {
public:
    std::shared_ptr<QVNewsContent> newsContent;
    // May stay empty: sourceButtonPressed checks it before the call, so a tap then does nothing.
    std::function<void()> sourceButtonPressedBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void sourceButtonPressed(const std::shared_ptr<platform::Control>& sender);
};
