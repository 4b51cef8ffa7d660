/*
 * Fills a row's collection view and listens to its scrolling: each scroll is copied to the row as
 * its saved position, and each drag start calls one of the row's two swipe blocks. The row is held
 * weakly, as it owns this manager, so callbacks after its end do nothing.
 */
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItemDataDisplayManager.h"

#include "Classes/Presentation/Categories/UIScrollView+ScrollDirection.h"
#include "Classes/Presentation/Modules/People/View/Cells/QVPeopleBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/ScrollView.h"

void QVPeopleBaseTableViewCellItemDataDisplayManager::
    displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVPeopleBaseTableViewCellItem>& cellItem) {
    collectionViewManager = KVBCollectionViewManager::createWithCollectionView(collectionView);
    collectionViewManager->setScrollDelegate(weak_from_this());
    // Set before the sections, so a scroll callback during the fill already reaches this row.
    parentCellItem = cellItem;
    KVBCollectionViewManager::SectionItems sections;
    // Null sections are dropped and the rest keep their order: {a, null, b} becomes {a, b}.
    for (const auto& sectionItem : sectionItems)
        if (sectionItem) sections.push_back(sectionItem);
    collectionViewManager->setSectionItems(std::move(sections));
}

void QVPeopleBaseTableViewCellItemDataDisplayManager::scrollViewDidScroll(
    platform::ScrollView& scrollView) {
    if (auto row = parentCellItem.lock()) row->collectionOffset = scrollView.contentOffset();
}

void QVPeopleBaseTableViewCellItemDataDisplayManager::scrollViewWillBeginDragging(
    platform::ScrollView& scrollView) {
    auto row = parentCellItem.lock();
    if (!row) return;
    // Direction 0 picks the left block; the reference stays good because the locked row outlives
    // it.
    const auto& report = ScrollDirection::horizontalScrollDirection(scrollView) == 0
                             ? row->swipeLeftBlock
                             : row->swipeRightBlock;
    if (report) report();
}
