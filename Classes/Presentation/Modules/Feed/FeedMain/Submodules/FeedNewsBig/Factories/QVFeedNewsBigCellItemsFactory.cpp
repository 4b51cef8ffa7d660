/*
 * Turns news objects into table rows: a spacer, one row per object in the given order, and a
 * closing spacer. Three objects give five rows, with the news at indices 1 to 3.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/Factories/QVFeedNewsBigCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsBig/View/Cells/QVFeedNewsBigBaseTableViewCellItem.h"

// An empty list still yields the two spacers, unlike the simple news factory, which returns no
// rows at all.
std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedNewsBigCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    items.push_back(spacerTableViewCellItemWithHeight(kTopSpacerHeight));
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedNewsBigBaseTableViewCellItem>();
        // An object of another type, or a null one, leaves feedNews null. The row is still added,
        // so row count and order keep matching the input; it shows empty texts and no play button.
        item->feedNews = std::dynamic_pointer_cast<QVFeedNewsBig>(object);
        items.push_back(item);
    }
    items.push_back(spacerTableViewCellItemWithHeight(kBottomSpacerHeight));
    return items;
}
