/*
 * Turns a feed block or a plain list of jobs into a complete table section. The runtime type of
 * the block selects the cell factory, and then one shared routine lays out the rows, so both kinds
 * of block keep the same order. Rows over the limit are built at once but stored aside in the
 * section, ready to be inserted later without the block.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresSectionItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockJobs.h"
#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVFeedBlockSearchesAndHires.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsCellItemsFactory.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseSectionItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVSearchesAndHiresCellItemsFactory.h"

#include <algorithm>

std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
QVJobsSearchAndHiresSectionItemsFactory::sectionItemWithBlock(
    const std::shared_ptr<QVFeedBlock>& block, int64_t visibleCellsCount) {
    if (!block) return nullptr;
    // A block without an object list is treated as an empty one, and still gets its spacers, plate
    // and separator.
    const Objects objects = block->feedObjects().value_or(Objects());
    if (dynamic_cast<const QVFeedBlockJobs*>(block.get())) {
        // The factory lives only for this call; the rows it makes are held by shared_ptr and
        // outlast it.
        QVJobsCellItemsFactory cellItemsFactory;
        return sectionItemWithCellItemsFromObjects(objects, true, cellItemsFactory,
                                                   visibleCellsCount);
    }
    if (dynamic_cast<const QVFeedBlockSearchesAndHires*>(block.get())) {
        QVSearchesAndHiresCellItemsFactory cellItemsFactory;
        return sectionItemWithCellItemsFromObjects(objects, true, cellItemsFactory,
                                                   visibleCellsCount);
    }
    return nullptr;
}

std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
QVJobsSearchAndHiresSectionItemsFactory::sectionItemWithJobCellItemsFromObjects(
    const Objects& objects) {
    QVJobsCellItemsFactory cellItemsFactory;
    // A limit equal to the list size leaves nothing hidden, so this section has no show-more row.
    return sectionItemWithCellItemsFromObjects(objects, false, cellItemsFactory,
                                               static_cast<int64_t>(objects.size()));
}

std::shared_ptr<QVJobsSearchAndHiresBaseSectionItem>
QVJobsSearchAndHiresSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const Objects& objects, bool withPlate,
    QVJobsSearchAndHiresBaseCellItemsFactory& cellItemsFactory, int64_t visibleCellsCount) {
    // A negative limit is raised to 0 before the cast, since -1 as size_t would become the largest
    // value and show every row.
    const auto visible = static_cast<size_t>(std::max<int64_t>(0, visibleCellsCount));
    auto section = std::make_shared<QVJobsSearchAndHiresBaseSectionItem>();
    // With 5 objects, a plate and a limit of 3, the rows are spacer, plate, 3 jobs, show-more for
    // 2, spacer, separator, spacer: 9 in total.
    KVBTableViewSectionItem::CellItems rows;
    rows.push_back(cellItemsFactory.topSpacerCellItem());
    rows.push_back(withPlate ? cellItemsFactory.plateCellItemForObjectsCount(objects.size())
                             : cellItemsFactory.postedJobsTitleCellItem());
    for (auto& row : cellItemsFactory.visibleCellItemsWithObjects(objects, visible))
        rows.push_back(std::move(row));
    section->hiddenCellItems = cellItemsFactory.hiddenCellItemsWithObjects(objects, visible);
    section->showMoreCellItem = cellItemsFactory.showMoreCellItemWithObjects(objects, visible);
    // The same item goes into the rows and stays in showMoreCellItem, so the row can later be
    // identified by its pointer.
    if (section->showMoreCellItem) rows.push_back(section->showMoreCellItem);
    rows.push_back(cellItemsFactory.bottomSpacerCellItem());
    rows.push_back(cellItemsFactory.bottomSeparatorCellItem());
    rows.push_back(cellItemsFactory.bottomSpacerCellItem());
    section->setCellItems(std::move(rows));
    return section;
}
