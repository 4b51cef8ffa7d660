/*
 * Fills the collection view of a shown row and records its scrolling. Each display builds a new
 * collection manager for the given view, makes this object its scroll delegate and hands over the
 * sections. Later scroll events copy the offset to the row last displayed.
 */
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataDisplayManager.h"

#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItem.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItemProtocol.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"
#include "Platform/UI/ScrollView.h"

void QVTagCloudBaseTableViewCellItemDataDisplayManager::
    displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVTagCloudBaseTableViewCellItem>& cellItem) {
    collectionViewManager = KVBCollectionViewManager::createWithCollectionView(collectionView);
    // weak_from_this() yields an empty pointer, without an error, if no shared_ptr owns this
    // object; scrolling would then go unrecorded.
    collectionViewManager->setScrollDelegate(weak_from_this());
    // Set before the sections are handed over, so scrolling they cause is credited to this row and
    // not the previous one.
    parentCellItem = cellItem;
    KVBCollectionViewManager::SectionItems sections;
    for (const auto& sectionItem : sectionItems)
        if (sectionItem) sections.push_back(sectionItem);
    collectionViewManager->setSectionItems(std::move(sections));
}

void QVTagCloudBaseTableViewCellItemDataDisplayManager::scrollViewDidScroll(
    platform::ScrollView& scrollView) {
    // Once the row is gone there is nowhere to keep the offset, so the event is ignored.
    if (auto row = parentCellItem.lock()) row->collectionOffset = scrollView.contentOffset();
}
