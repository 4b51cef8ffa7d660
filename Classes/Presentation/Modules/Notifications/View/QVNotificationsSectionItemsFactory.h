#pragma once

#include <memory>
#include <utility>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVBaseObject;
class QVNotification;
class QVNotificationsBaseTableViewCellItem;
class QVNotificationsCellItemsFactory;
class QVNotificationsDataDisplayManagerInput;

// One section per batch of notifications.
class QVNotificationsSectionItemsFactory {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::shared_ptr<QVNotificationsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVNotificationsDataDisplayManagerInput> output;

    SectionItems
    sectionItemsForObjects(const std::vector<std::shared_ptr<QVNotification>>& objects);
    // The first row, in section order, whose notice is about the object, with its section.
    std::pair<std::shared_ptr<QVNotificationsBaseTableViewCellItem>,
              std::shared_ptr<KVBTableViewSectionItemProtocol>>
    existingCellItemWithContentObjectInSectionItems(const std::shared_ptr<QVBaseObject>& object,
                                                    const SectionItems& sectionItems);
};
