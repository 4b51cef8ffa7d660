#pragma once

#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVProfileTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"

#include <functional>
#include <memory>
#include <string>

// The base of the person rows: it makes and sizes the row and hears its firm button; the using
// item fills the texts and pictures after configureCell. Each subclass registers its cells under
// its own class name.
class QVProfileTableViewCellItem : public KVBTableViewCellItem,
                                   public QVProfileTableViewCellDelegate,
                                   public std::enable_shared_from_this<QVProfileTableViewCellItem> {
public:
    std::function<void()> itemDidRequestShowFirmBlock;

    virtual std::string cellReuseIdentifier() const;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
    void profileTableViewCellDidRequestFirm(QVProfileTableViewCell& cell) override;
};
