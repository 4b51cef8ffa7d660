/*
 * Builds a table row of the strip together with the data display manager it works with. The row's
 * accessor calls the manager's accessor during injection, so asking for a row is enough to get
 * both.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItemDataDisplayManager.h"

void QVFeedNotificationsBaseTableViewCellItemAssembly::declare() {
    accessors(&QVFeedNotificationsBaseTableViewCellItemAssembly::cellItemFeedNotificationsModule,
              &QVFeedNotificationsBaseTableViewCellItemAssembly::
                  cellItemDataDisplayManagerFeedNotificationsModule);
}

std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem>
QVFeedNotificationsBaseTableViewCellItemAssembly::cellItemFeedNotificationsModule() {
    return define<QVFeedNotificationsBaseTableViewCellItem>(
        "cellItemFeedNotificationsModule",
        {{"dataDisplayManager", [this](auto& row) {
              // Fetched inside the injection, so a row never leaves the assembly without its
              // manager.
              row.dataDisplayManager = cellItemDataDisplayManagerFeedNotificationsModule();
          }}});
}

std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager>
QVFeedNotificationsBaseTableViewCellItemAssembly::
    cellItemDataDisplayManagerFeedNotificationsModule() {
    // Nothing is injected: the manager gets no reference back to its row here, so unlike the
    // strip's view and presenter the pair forms no ring.
    return define<QVFeedNotificationsBaseTableViewCellItemDataDisplayManager>(
        "cellItemDataDisplayManagerFeedNotificationsModule");
}
