/*
 * Describes the profile page's action row to the table: it registers and supplies the cell, gives
 * its height, fills it and hears the cell's selection as its delegate.
 * QVProfileContentDataDisplayManager sets the callback when sections are displayed, and later
 * switches loaderEnabled and reloads the row.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentActionTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>

class QVProfileAction;

// The profile page's action row; while loaderEnabled its button spins in place of its title.
class QVProfileContentActionTableViewCellItem
    : public KVBTableViewCellItem,
      public QVProfileContentActionTableViewCellDelegate,
      public std::enable_shared_from_this<QVProfileContentActionTableViewCellItem> {
public:
    bool loaderEnabled = false;
    std::shared_ptr<QVProfileAction> action;
    // Replaced each time the display manager wires the sections; the action given to it goes on to
    // the view output's didTriggerAction.
    std::function<void(const std::shared_ptr<QVProfileAction>& action)> actoinBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void
    profileContentActionTableViewCellDidSelect(QVProfileContentActionTableViewCell& cell) override;
};
