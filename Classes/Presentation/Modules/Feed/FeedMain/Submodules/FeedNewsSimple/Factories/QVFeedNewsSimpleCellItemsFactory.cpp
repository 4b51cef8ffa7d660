/*
 * Builds the rows of a simple news section from feed objects, keeping their order and framing them
 * with two spacers. Two objects give four rows, the news at indices 1 and 2.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/Factories/QVFeedNewsSimpleCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsSimpleBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedNewsSimpleCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    // Returns before the first spacer is added, so a section without news takes up no height
    // through its spacers.
    if (objects.empty()) return items;
    items.push_back(spacerTableViewCellItemWithHeight(kTopSpacerHeight));
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedNewsSimpleBaseTableViewCellItem>();
        // The cast gives null for an object that is not simple news. The row is kept all the same,
        // so news row i still stands for object i.
        item->feedNews = std::dynamic_pointer_cast<QVFeedNewsSimple>(object);
        items.push_back(item);
    }
    items.push_back(spacerTableViewCellItemWithHeight(kBottomSpacerHeight));
    return items;
}
