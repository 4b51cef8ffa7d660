#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVBaseObject;
class QVNotification;
class QVNotificationsBaseTableViewCellItem;
class QVNotificationsDataDisplayManagerInput;

// One row per notification, wired to report its tap, its deletion and its profile taps.
class QVNotificationsCellItemsFactory
    : public std::enable_shared_from_this<QVNotificationsCellItemsFactory> {
public:
    std::weak_ptr<QVNotificationsDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVNotification>>& objects);
    // The first row of the section whose notice is about the object (by unique id).
    std::shared_ptr<QVNotificationsBaseTableViewCellItem>
    existingCellItemWithContentObjectInSection(const std::shared_ptr<QVBaseObject>& object,
                                               const KVBTableViewSectionItemProtocol& section);
};
