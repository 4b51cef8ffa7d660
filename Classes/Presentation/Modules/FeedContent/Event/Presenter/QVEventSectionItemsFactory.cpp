/*
 * Puts the rows that the cell factory builds for the events into a single table section.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventSectionItemsFactory.h"

#include "Classes/Presentation/Modules/FeedContent/Event/Presenter/QVEventCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVEventSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVEvent>>& events) const {
    KVBTableViewSectionItemProtocol::CellItems rows;
    // With no cell factory the rows stay empty, but the result still holds one section.
    if (cellItemsFactory) rows = cellItemsFactory->cellItemsFromObjects(events);
    return {std::make_shared<KVBTableViewSectionItem>(rows)};
}
