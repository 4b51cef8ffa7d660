#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

#include <memory>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewManager;
class KVBCollectionViewSectionItem;
class QVFeedSyndicateCarouselBaseTableViewCellItem;

// Drives one carousel row's strip: a new collection manager on every display, the strip's
// position kept on the row, and one swipe report at the start of each drag. Main thread only.
class QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager final
    : public virtual platform::ScrollViewDelegate,
      public std::enable_shared_from_this<
          QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager> {
public:
    static constexpr double kCardSpacing = 16;
    static constexpr double kSideInset = 16;

    std::shared_ptr<KVBCollectionViewManager> collectionViewManager;
    std::weak_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem> parentCellItem;

    void displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem>& cellItem);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    // A finger moving right counts as a swipe left; any other drag, a still one included, as a
    // swipe right.
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
};
