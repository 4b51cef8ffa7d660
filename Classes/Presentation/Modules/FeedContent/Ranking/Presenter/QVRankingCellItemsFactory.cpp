/*
 * Turns each ranking into two rows in input order, so two rankings give four rows.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Presenter/QVRankingCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/View/Cells/QVRankingHeaderTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVRankingCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVRanking>>& rankings) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    for (const auto& ranking : rankings) {
        auto header = std::make_shared<QVRankingHeaderTableViewCellItem>();
        // The row shares the ranking and reads its name and date only when a cell is configured.
        header->ranking = ranking;
        auto about = std::make_shared<QVExpandableTextViewCellItem>();
        // A null ranking or a missing description still gives a row, with empty text.
        about->text = ranking ? ranking->about.value_or("") : "";
        rows.push_back(header);
        rows.push_back(about);
    }
    return rows;
}
