/*
 * Wraps collection sections in table rows, one row per section and in the same order. Rows come
 * from the assembly already holding their data display manager, and only the section is added
 * here.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Factories/QVFeedNotificationsCellItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsBaseTableViewCellItemAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/View/QVFeedNotificationsBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedNotificationsCellItemsFactory::cellItemsWithCollectionViewSectionItems(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems) const {
    auto& assembly = QVRequired(*this, assemblyTableViewCellItemFeedNotificationsModule,
                                "assemblyTableViewCellItemFeedNotificationsModule");
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    for (const auto& section : sectionItems) {
        // A new row on each turn: one row shared between sections would show the last section in
        // every place.
        std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem> row =
            assembly.cellItemFeedNotificationsModule();
        row->sectionItem = section;
        rows.push_back(row);
    }
    return rows;
}
