/*
 * Wraps the rows made by the cell factory in a single section, so the page's table has one section
 * whatever the content is.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentSectionItemsFactory.h"

#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVJobContentSectionItemsFactory::sectionItemsForJobContent(
    const std::shared_ptr<QVJobContent>& content) const {
    KVBTableViewSectionItemProtocol::CellItems rows;
    // Without a cell factory the section is still returned, only with no rows.
    if (cellItemsFactory) rows = cellItemsFactory->cellItemsForJobContent(content);
    return {std::make_shared<KVBTableViewSectionItem>(rows)};
}
