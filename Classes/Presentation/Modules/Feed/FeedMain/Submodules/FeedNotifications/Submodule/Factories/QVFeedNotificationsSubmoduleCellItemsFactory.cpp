/*
 * Wraps each notification in a new card item, keeping order and length; a null entry still yields
 * an item. The item takes the notification pointer itself, which is what lets the submodule
 * presenter find a card by object identity.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleCellItemsFactory.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleBaseCollectionViewCellItem.h"

std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
QVFeedNotificationsSubmoduleCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVNotification>>& notifications) const {
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>> items;
    items.reserve(notifications.size());
    for (const auto& notification : notifications) {
        auto item = std::make_shared<QVFeedNotificationsSubmoduleBaseCollectionViewCellItem>();
        item->object = notification;
        items.push_back(item);
    }
    return items;
}
