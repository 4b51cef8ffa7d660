/*
 * Turns feed objects into the rows of a rankings section, framed by two spacers, so the row for
 * object i sits at index i + 1. Three objects give five items.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/Factories/QVFeedRankingsCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedRankingsCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    items.push_back(spacerTableViewCellItemWithHeight(kTopSpacerHeight));
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedRankingsBaseTableViewCellItem>();
        // An object of another type, or a null one, still gets a row, but its feedRankings is
        // null; the row then shows the placeholder image.
        item->feedRankings = std::dynamic_pointer_cast<QVFeedRankings>(object);
        items.push_back(item);
    }
    items.push_back(spacerTableViewCellItemWithHeight(kBottomSpacerHeight));
    return items;
}
