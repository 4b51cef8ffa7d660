/*
 * Wraps the rows of the cell items factory in a single section, however many rankings are given.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVRankingSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVRanking>>& rankings) const {
    // The cell items factory must be set by now. No rankings still give one section, without rows.
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(rankings))};
}
