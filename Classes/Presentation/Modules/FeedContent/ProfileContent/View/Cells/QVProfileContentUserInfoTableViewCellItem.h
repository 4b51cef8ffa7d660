/*
 * Declares the table item behind the member row, which is both the source of the cell's content
 * and the delegate of its firm link. It must be owned by a shared_ptr, as it hands itself to the
 * cell.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/ProfileContent/View/Cells/QVProfileContentUserInfoTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>

class QVUser;

// The profile page's member row.
class QVProfileContentUserInfoTableViewCellItem
    : public KVBTableViewCellItem,
      public QVProfileContentUserInfoTableViewCellDelegate,
      public std::enable_shared_from_this<QVProfileContentUserInfoTableViewCellItem> {
public:
    static constexpr double kBaseHeight = 80;
    // Added once for a headline and once for a firm name.
    static constexpr double kLineHeight = 20;

    // May be null: the row then shows empty texts at the base height.
    std::shared_ptr<QVUser> user;
    // Takes no user; an empty function makes the tap do nothing.
    std::function<void()> itemDidRequestShowFirmBlock;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void profileContentUserInfoTableViewCellDidRequestFirm(
        QVProfileContentUserInfoTableViewCell& cell) override;
};
