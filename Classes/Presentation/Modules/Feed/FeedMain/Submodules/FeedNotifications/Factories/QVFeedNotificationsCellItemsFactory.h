#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItemProtocol;
class KVBTableViewCellItemProtocol;
class QVFeedNotificationsBaseTableViewCellItemAssembly;

// One strip row per collection section of cards, each with its own data display manager.
class QVFeedNotificationsCellItemsFactory {
public:
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemAssembly>
        assemblyTableViewCellItemFeedNotificationsModule;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsWithCollectionViewSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems)
        const;
};
