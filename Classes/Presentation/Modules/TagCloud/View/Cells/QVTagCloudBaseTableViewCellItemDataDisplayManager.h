#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewManager;
class KVBCollectionViewSectionItemProtocol;
class QVTagCloudBaseTableViewCellItem;

// Drives the chips of a shown cloud row: a new collection manager on every display, the offset
// kept on the row. Main thread only.
class QVTagCloudBaseTableViewCellItemDataDisplayManager final
    : public virtual platform::ScrollViewDelegate,
      public std::enable_shared_from_this<QVTagCloudBaseTableViewCellItemDataDisplayManager> {
public:
    std::shared_ptr<KVBCollectionViewManager> collectionViewManager;
    std::weak_ptr<QVTagCloudBaseTableViewCellItem> parentCellItem;

    void displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVTagCloudBaseTableViewCellItem>& cellItem);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
};
