/*
 * Gives a jobs block its own spacer heights and plate, and leaves the other rows to the base
 * factory.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresPlateTableViewCellItem.h"

using CellItem = QVJobsCellItemsFactory::CellItem;

CellItem QVJobsCellItemsFactory::topSpacerCellItem() {
    return spacerTableViewCellItemWithHeight(kTopSpacerHeight);
}

CellItem QVJobsCellItemsFactory::bottomSpacerCellItem() {
    return spacerTableViewCellItemWithHeight(kBottomSpacerHeight);
}

// The section builder passes the size of the full object list, so count includes the jobs still
// hidden.
QVJobsCellItemsFactory::CellItem
QVJobsCellItemsFactory::plateCellItemForObjectsCount(size_t count) {
    return std::make_shared<QVJobsSearchAndHiresPlateTableViewCellItem>(count);
}
