#pragma once

#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsTableViewCellDelegate.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/AttributedString.h"

#include <functional>
#include <memory>
#include <string>

class QVNotification;

// One notification as a row: the trigger's linked name, the action, the item on its own line when
// the two fit on one, the relative date, and the unread tint. Every row can be swiped away.
class QVNotificationsBaseTableViewCellItem final
    : public KVBTableViewCellItem,
      public QVNotificationsTableViewCellDelegate,
      public std::enable_shared_from_this<QVNotificationsBaseTableViewCellItem> {
public:
    std::shared_ptr<QVNotification> object;
    std::function<void(const std::string& profileUniqueID)> itemDidSelectProfile;

    static std::string cellReuseIdentifier() { return "QVNotificationsTableViewCell"; }

    platform::AttributedString attributedStringForCellInTableView(platform::TableView& tableView);
    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    bool canEditInTableView(platform::TableView&) override { return true; }

    void notificaitonCellDidRequestURL(QVNotificationsTableViewCell& cell,
                                       const platform::URL& url) override;
    void notificationCellDidRequestProfile(QVNotificationsTableViewCell& cell) override;
};
