/*
 * Gives a collection view a fresh manager for one cloud row, keeps the row only weakly, and hands
 * the manager the row's sections. Each call replaces the manager of the call before.
 */
#include "Classes/Presentation/Modules/TagCloud/View/Cells/QVTagCloudBaseTableViewCellItemDataSizeManager.h"

#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItemProtocol.h"
#include "Kit/KVBCollectionViewManager/KVBCollectionViewManager.h"

void QVTagCloudBaseTableViewCellItemDataSizeManager::
    displaySectionItemsInCollectionViewManagedByCellItem(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
        const std::shared_ptr<platform::CollectionView>& collectionView,
        const std::shared_ptr<QVTagCloudBaseTableViewCellItem>& cellItem) {
    collectionViewManager = KVBCollectionViewManager::createWithCollectionView(collectionView);
    parentCellItem = cellItem;
    KVBCollectionViewManager::SectionItems sections;
    // Null entries are dropped and the rest keep their order, so {a, null, b} becomes {a, b}.
    for (const auto& sectionItem : sectionItems)
        if (sectionItem) sections.push_back(sectionItem);
    collectionViewManager->setSectionItems(std::move(sections));
}
