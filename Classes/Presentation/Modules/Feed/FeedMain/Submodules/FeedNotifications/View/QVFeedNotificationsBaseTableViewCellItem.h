#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewCellItem.h"
#include "Platform/UI/Point.h"

#include <functional>
#include <memory>

class KVBCollectionViewSectionItemProtocol;
class QVBaseObject;
class QVFeedNotificationsBaseTableViewCellItemDataDisplayManager;
class QVNotification;
class QVNotificationAction;

// The one row of the feed's notifications strip: a paging collection of cards that keeps its
// horizontal position across reuse of the row's cell.
class QVFeedNotificationsBaseTableViewCellItem final
    : public KVBTableViewCellItem,
      public std::enable_shared_from_this<QVFeedNotificationsBaseTableViewCellItem> {
public:
    static constexpr const char* kCellReuseIdentifier = "QVFeedNotificationsTableViewCell";
    static constexpr double kHeightRatio = 0.73125;

    using ObjectBlock = std::function<void(const std::shared_ptr<QVNotification>& notification)>;
    using ActionBlock = std::function<void(const std::shared_ptr<QVNotificationAction>& action,
                                           const std::shared_ptr<QVNotification>& notification)>;

    // Passed on with a selection of the row; the strip leaves it empty.
    std::shared_ptr<QVBaseObject> object;
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager> dataDisplayManager;
    std::shared_ptr<KVBCollectionViewSectionItemProtocol> sectionItem;
    platform::Point collectionOffset;
    ObjectBlock itemDidSelectObject;
    ActionBlock itemDidSelectAction;
    std::function<void()> itemDidClearNotificationQueue;

    double heightForTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell>
    cellForTableView(platform::TableView& tableView) override;
    void registerCellForTableView(platform::TableView& tableView) override;
    void configureCell(const std::shared_ptr<platform::TableViewCell>& cell) override;
};
