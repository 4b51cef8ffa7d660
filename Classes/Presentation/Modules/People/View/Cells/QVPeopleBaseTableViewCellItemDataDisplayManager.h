#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewManager;
class KVBCollectionViewSectionItem;
class QVPeopleBaseTableViewCellItem;

// Drives one carousel row's cards: a new collection manager on every display, the position kept
// on the row, and one swipe report at the start of each drag. Main thread only.
class QVPeopleBaseTableViewCellItemDataDisplayManager final
    : public virtual platform::ScrollViewDelegate,
      public std::enable_shared_from_this<QVPeopleBaseTableViewCellItemDataDisplayManager> {
public:
    std::shared_ptr<KVBCollectionViewManager> collectionViewManager;
    std::weak_ptr<QVPeopleBaseTableViewCellItem> parentCellItem;

    void displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVPeopleBaseTableViewCellItem>& cellItem);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    // A finger moving right counts as a swipe left; any other drag, a still one included, as a
    // swipe right.
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
};
