#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/Notifications/QVNotification.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsDataDisplayManagerInput.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"
#include "Platform/UI/TableView.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVNotificationsCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVNotification>>& objects) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    std::weak_ptr<QVNotificationsCellItemsFactory> weak = weak_from_this();
    for (const auto& notification : objects) {
        auto item = std::make_shared<QVNotificationsBaseTableViewCellItem>();
        item->object = notification;
        item->itemDidSelectBlock = [weak, notification](platform::TableView& table,
                                                        const platform::IndexPath& indexPath) {
            table.deselectRowAtIndexPathAnimated(indexPath, true);
            auto self = weak.lock();
            if (auto out = self ? self->output.lock() : nullptr)
                out->didSelectCellWithObject(notification);
        };
        item->itemDidDeleteBlock = [weak, notification](platform::TableView&,
                                                        const platform::IndexPath&) {
            auto self = weak.lock();
            if (auto out = self ? self->output.lock() : nullptr)
                out->didDeleteCellWithObject(notification);
        };
        item->itemDidSelectProfile = [weak](const std::string& uniqueID) {
            auto self = weak.lock();
            if (auto out = self ? self->output.lock() : nullptr)
                out->didSelectProfileWithUniqueID(uniqueID);
        };
        items.push_back(item);
    }
    return items;
}

std::shared_ptr<QVNotificationsBaseTableViewCellItem>
QVNotificationsCellItemsFactory::existingCellItemWithContentObjectInSection(
    const std::shared_ptr<QVBaseObject>& object, const KVBTableViewSectionItemProtocol& section) {
    if (!object || !object->uniqueID) return nullptr;
    for (const auto& cell : section.cellItems()) {
        auto row = std::dynamic_pointer_cast<QVNotificationsBaseTableViewCellItem>(cell);
        const auto& related = row && row->object ? row->object->relatedFeedObject : nullptr;
        if (related && related->uniqueID == object->uniqueID) return row;
    }
    return nullptr;
}
