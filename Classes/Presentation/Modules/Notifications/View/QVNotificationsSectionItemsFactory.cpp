#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Notifications/View/Cells/QVNotificationsBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/Notifications/View/QVNotificationsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

QVNotificationsSectionItemsFactory::SectionItems
QVNotificationsSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVNotification>>& objects) {
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(objects))};
}

std::pair<std::shared_ptr<QVNotificationsBaseTableViewCellItem>,
          std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVNotificationsSectionItemsFactory::existingCellItemWithContentObjectInSectionItems(
    const std::shared_ptr<QVBaseObject>& object, const SectionItems& sectionItems) {
    for (const auto& section : sectionItems) {
        if (auto row = QVRequired(*this, cellItemsFactory, "cellItemsFactory")
                           .existingCellItemWithContentObjectInSection(object, *section))
            return {row, section};
    }
    return {};
}
