#pragma once

#include <memory>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewManager;
class KVBCollectionViewSectionItemProtocol;
class QVTagCloudBaseTableViewCellItem;

// Fills the shared measuring cell's chips for one cloud row, so measuring never touches the
// collection manager of a shown cell.
class QVTagCloudBaseTableViewCellItemDataSizeManager final {
public:
    std::shared_ptr<KVBCollectionViewManager> collectionViewManager;
    std::weak_ptr<QVTagCloudBaseTableViewCellItem> parentCellItem;

    void displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVTagCloudBaseTableViewCellItem>& cellItem);
};
