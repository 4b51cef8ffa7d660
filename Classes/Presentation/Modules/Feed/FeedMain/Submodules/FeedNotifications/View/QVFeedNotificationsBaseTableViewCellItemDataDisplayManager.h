#pragma once

#include "Platform/UI/ScrollViewDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class CollectionView;
}

class KVBCollectionViewCellItemProtocol;
class KVBCollectionViewManager;
class KVBCollectionViewSectionItemProtocol;
class QVFeedNotificationsBaseTableViewCellItem;

// Drives the strip row's collection of cards: shows, adds and removes cards, plays a card's check
// mark and remembers the collection's position on the row item. Main thread only.
class QVFeedNotificationsBaseTableViewCellItemDataDisplayManager final
    : public virtual platform::ScrollViewDelegate,
      public std::enable_shared_from_this<
          QVFeedNotificationsBaseTableViewCellItemDataDisplayManager> {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>;
    using CellItems = std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>;

    std::shared_ptr<KVBCollectionViewManager> collectionViewManager;
    std::weak_ptr<QVFeedNotificationsBaseTableViewCellItem> parentCellItem;

    // A reused row shows its cards in the collection view of the cell it is configured with: the
    // manager follows to a new collection view.
    void displaySectionItemsInCollectionViewManagedByCellItem(
        const SectionItems& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVFeedNotificationsBaseTableViewCellItem>& cellItem);
    void setupEventsHandlingForSectionItems(const SectionItems& sectionItems);
    void reloadData();
    void removeCollectionViewCellItemFromSectionItem(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem);
    // The new cards go in front of those already there.
    void insertCollectionViewCellItemsToSectionItem(
        const CellItems& cellItems,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem);
    // The completion runs when the check mark is drawn, or at once when the card is not shown.
    void showSuccessForCellItemInSectionItemWithCompletion(
        const std::shared_ptr<KVBCollectionViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBCollectionViewSectionItemProtocol>& sectionItem,
        std::function<void()> completion);

    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
};
