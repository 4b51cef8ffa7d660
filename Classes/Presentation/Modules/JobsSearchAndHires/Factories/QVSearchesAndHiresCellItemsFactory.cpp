/*
 * Replaces the base plate with one built from the block's full object count, and keeps the base
 * spacers.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVSearchesAndHiresCellItemsFactory.h"

#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchesAndHiresPlateTableViewCellItem.h"

QVSearchesAndHiresCellItemsFactory::CellItem
QVSearchesAndHiresCellItemsFactory::plateCellItemForObjectsCount(size_t count) {
    return std::make_shared<QVJobsSearchesAndHiresPlateTableViewCellItem>(count);
}
