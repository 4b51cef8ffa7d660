/*
 * Leaves the choice of row to the shared search result mapping and passes its answer on unchanged,
 * null included, so a caller must check before adding the row.
 */
#include "Classes/Presentation/Modules/SearchDetails/View/QVSearchDetailsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchResultCellItems.h"

std::shared_ptr<QVSearchBaseTableViewCellItem>
QVSearchDetailsCellItemsFactory::cellItemForSearchObject(
    const std::shared_ptr<QVFeedObject>& object) {
    return QVSearchResultCellItems::cellItemForSearchObject(object);
}
