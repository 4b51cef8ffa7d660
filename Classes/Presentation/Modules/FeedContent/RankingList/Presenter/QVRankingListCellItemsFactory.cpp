/*
 * Wraps each ranked member in a new row item that shares the member object. The rows leave here
 * without tap handlers, which are attached later by the list's display manager.
 */
#include "Classes/Presentation/Modules/FeedContent/RankingList/Presenter/QVRankingListCellItemsFactory.h"

#include "Classes/Presentation/Modules/FeedContent/RankingList/View/QVRankingListBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVRankingListCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVRankingItem>>& items) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    rows.reserve(items.size());
    for (const auto& item : items) {
        auto row = std::make_shared<QVRankingListBaseTableViewCellItem>();
        // A null member still gets a row; configureCell then skips the member's fields.
        row->object = item;
        rows.push_back(row);
    }
    return rows;
}
