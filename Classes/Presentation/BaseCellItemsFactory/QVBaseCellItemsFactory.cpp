/*
 * Makes a new spacer item on each call and sets its height, so no two rows share one.
 */
#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"

std::shared_ptr<QVFeedSpacerTableViewCellItem>
QVBaseCellItemsFactory::spacerTableViewCellItemWithHeight(double height) {
    auto item = std::make_shared<QVFeedSpacerTableViewCellItem>();
    item->height = height;
    return item;
}
