#pragma once

#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManagerInput.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <memory>
#include <vector>

class KVBTableViewManager;
class QVBaseObject;
class QVNotificationsSectionItemsFactory;
class QVNotificationsViewOutput;
namespace platform {
class ScrollViewDelegate;
class TableView;
} // namespace platform

// The notifications list: one section per batch (the first page or a redisplay replaces them all,
// further pages follow, live notices come first); rows' events go on to the presenter. Main
// thread only.
class QVNotificationsDataDisplayManager final
    : public QVNotificationsDataDisplayManagerInput,
      public std::enable_shared_from_this<QVNotificationsDataDisplayManager> {
public:
    using Notifications = std::vector<std::shared_ptr<QVNotification>>;

    std::shared_ptr<QVNotificationsViewOutput> output;
    std::shared_ptr<QVNotificationsSectionItemsFactory> sectionItemsFactory;
    std::weak_ptr<platform::ScrollViewDelegate> tableViewManagerScrollDelegate;

    const std::shared_ptr<KVBTableViewManager>& tableViewManager() const {
        return tableViewManager_;
    }

    bool hasObjects() const;
    void displayObjectsInTableView(const Notifications& objects,
                                   const std::shared_ptr<platform::TableView>& tableView);
    void appendObjects(const Notifications& objects);
    void prependObjects(const Notifications& objects);
    void scrollToObjectAtScrollPosition(const std::shared_ptr<QVBaseObject>& object,
                                        platform::TableViewScrollPosition position);

    void didSelectCellWithObject(const std::shared_ptr<QVNotification>& object) override;
    void didDeleteCellWithObject(const std::shared_ptr<QVNotification>& object) override;
    void didSelectProfileWithUniqueID(const std::string& uniqueID) override;

private:
    void insertObjectsAtSection(const Notifications& objects, int64_t section);

    std::shared_ptr<KVBTableViewManager> tableViewManager_;
};
