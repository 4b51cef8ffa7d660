/*
 * Turns events into table rows in their given order and skips null ones. Two events, one with an
 * action and one without, give three rows.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/Event/View/Cells/QVEventRequestTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVEventCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVEvent>>& events) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    for (const auto& event : events) {
        if (!event) continue;
        if (event->actionType != QVEventActionTypeNone) {
            auto request = std::make_shared<QVEventRequestTableViewCellItem>();
            request->actionType = event->actionType;
            items.push_back(request);
        }
        auto about = std::make_shared<QVEventInfoTableViewCellItem>();
        // Only the raw HTML is set here; the row has no text and a height of 0 until it is
        // measured for the table's width.
        about->htmlString = event->about;
        items.push_back(about);
    }
    return items;
}
