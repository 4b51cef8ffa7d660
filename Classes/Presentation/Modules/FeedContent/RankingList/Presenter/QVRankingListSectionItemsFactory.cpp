/*
 * Builds the list's single section by passing the rows from the cell factory straight to a new
 * section item. An empty member list still gives a section, just one without rows.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVRankingListSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVRankingItem>>& items) const {
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(items));
}
