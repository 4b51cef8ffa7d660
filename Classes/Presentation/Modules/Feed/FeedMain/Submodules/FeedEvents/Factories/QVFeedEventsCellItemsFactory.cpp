/*
 * Builds the row list of an events section by wrapping each feed object in a row item of its own.
 * The event rows leave here with only their object set; the view attaches their handlers
 * afterwards.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/Factories/QVFeedEventsCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsBaseTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVFeedEventsCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVFeedObject>>& objects) {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    items.push_back(spacerTableViewCellItemWithHeight(kTopSpacerHeight));
    for (const auto& object : objects) {
        auto item = std::make_shared<QVFeedEventsBaseTableViewCellItem>();
        // An object of another type still gets a row, with a null event, so the count stays
        // predictable: three objects give five rows with the spacers.
        item->object = std::dynamic_pointer_cast<QVFeedEvent>(object);
        items.push_back(item);
    }
    items.push_back(spacerTableViewCellItemWithHeight(kBottomSpacerHeight));
    return items;
}
