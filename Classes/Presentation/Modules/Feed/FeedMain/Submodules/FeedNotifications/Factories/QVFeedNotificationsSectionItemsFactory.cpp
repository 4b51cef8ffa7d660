/*
 * Packs collection sections into one table section: the cell items factory makes the rows, and the
 * section item is built around them. An empty list still gives a section, just one built with no
 * rows.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVFeedNotificationsSectionItemsFactory::sectionItemWithCollectionViewSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems) const {
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsWithCollectionViewSectionItems(sectionItems));
}
