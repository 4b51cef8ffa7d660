/*
 * Shows a row's cards in its collection view and hands the scrolling back to the row. A display
 * wires this object up as the new manager's scroll delegate and remembers the row weakly; the
 * scroll callbacks then reach the row through parentCellItem and do nothing once it is gone. The
 * object must be owned by a shared_ptr, because weak_from_this gives the manager an empty delegate
 * otherwise.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager.h"

#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateCarousel/View/Cells/QVFeedSyndicateCarouselBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/ScrollView.h"

void QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager::
    displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem>& cellItem) {
    collectionViewManager = KVBCollectionViewManager::createWithCollectionView(collectionView);
    collectionViewManager->setScrollDelegate(weak_from_this());
    parentCellItem = cellItem;
    KVBCollectionViewManager::SectionItems sections;
    for (const auto& sectionItem : sectionItems) {
        // Null entries are dropped, so the manager's list can be shorter than the one passed in.
        if (!sectionItem) continue;
        sectionItem->minimumLineSpacing = kCardSpacing;
        sectionItem->insets = {0, kSideInset, 0, kSideInset};
        sections.push_back(sectionItem);
    }
    collectionViewManager->setSectionItems(std::move(sections));
}

void QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager::scrollViewDidScroll(
    platform::ScrollView& scrollView) {
    if (auto row = parentCellItem.lock()) row->collectionOffset = scrollView.contentOffset();
}

void QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager::scrollViewWillBeginDragging(
    platform::ScrollView& scrollView) {
    auto row = parentCellItem.lock();
    if (!row) return;
    // report refers to a block stored in the row, so the locked row has to stay held until the
    // call returns.
    const auto& report = ScrollDirection::horizontalScrollDirection(scrollView) == 0
                             ? row->swipeLeftBlock
                             : row->swipeRightBlock;
    if (report) report();
}
