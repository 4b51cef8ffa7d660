/*
 * Makes the strip's single table section from collection sections, leaving the rows to the cell
 * items factory, which must be injected first.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItemProtocol;
class KVBTableViewSectionItem;
class QVFeedNotificationsCellItemsFactory;

class QVFeedNotificationsSectionItemsFactory {
public:
    std::shared_ptr<QVFeedNotificationsCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCollectionViewSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems)
        const;
};
