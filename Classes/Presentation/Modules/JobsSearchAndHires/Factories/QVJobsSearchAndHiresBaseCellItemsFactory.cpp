/*
 * Makes the individual rows that a jobs section is stacked from. The visible, hidden and show-more
 * methods all cut the same list at visibleCount, so they agree only when called with the same
 * objects and the same count. With 10 objects and a visibleCount of 3, indexes 0 to 2 become
 * visible rows, 3 to 9 become hidden rows, and the show-more row carries 7. Spacers and plate are
 * virtual so that a kind of block can replace them.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/Factories/QVJobsSearchAndHiresBaseCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVFeedBlockPlateTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSeparatorTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/QVTagCloudTitleTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVFeedShowMoreTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresJobTableViewCellItem.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresSNHTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

using CellItem = QVJobsSearchAndHiresBaseCellItemsFactory::CellItem;

CellItem QVJobsSearchAndHiresBaseCellItemsFactory::topSpacerCellItem() {
    return spacerTableViewCellItemWithHeight(kSpacerHeight);
}

CellItem QVJobsSearchAndHiresBaseCellItemsFactory::bottomSpacerCellItem() {
    return spacerTableViewCellItemWithHeight(kSpacerHeight);
}

// The base plate takes no number; the parameter exists for overrides that display or use the
// count.
CellItem QVJobsSearchAndHiresBaseCellItemsFactory::plateCellItemForObjectsCount(size_t) {
    return std::make_shared<QVFeedBlockPlateTableViewCellItem>();
}

CellItem QVJobsSearchAndHiresBaseCellItemsFactory::postedJobsTitleCellItem() {
    auto item = std::make_shared<QVTagCloudTitleTableViewCellItem>();
    // Uppercasing comes after the lookup, so the localization key stays in its mixed-case form.
    item->title = platform::uppercaseString(QVLocalizedString("Posted jobs"));
    return item;
}

CellItem QVJobsSearchAndHiresBaseCellItemsFactory::jobCellItemForObject(
    const std::shared_ptr<QVFeedObject>& object) {
    std::shared_ptr<QVJobsSearchAndHiresBaseTableViewCellItem> item;
    // A null object fails the first test and gets an ordinary job row with a null object, so the
    // number of rows still equals the number of objects.
    if (object && object->type == "SNH")
        item = std::make_shared<QVJobsSearchAndHiresSNHTableViewCellItem>();
    else
        item = std::make_shared<QVJobsSearchAndHiresJobTableViewCellItem>();
    item->object = object;
    return item;
}

CellItem QVJobsSearchAndHiresBaseCellItemsFactory::bottomSeparatorCellItem() {
    return std::make_shared<QVFeedSeparatorTableViewCellItem>();
}

std::vector<CellItem>
QVJobsSearchAndHiresBaseCellItemsFactory::visibleCellItemsWithObjects(const Objects& objects,
                                                                      size_t visibleCount) {
    std::vector<CellItem> items;
    // Both limits are needed, because visibleCount may be far larger than the list when the
    // section is shown in full.
    for (size_t index = 0; index < objects.size() && index < visibleCount; ++index)
        items.push_back(jobCellItemForObject(objects[index]));
    return items;
}

std::vector<CellItem>
QVJobsSearchAndHiresBaseCellItemsFactory::hiddenCellItemsWithObjects(const Objects& objects,
                                                                     size_t visibleCount) {
    std::vector<CellItem> items;
    // Starting at or beyond the end runs no iterations, so the result is empty when everything is
    // visible.
    for (size_t index = visibleCount; index < objects.size(); ++index)
        items.push_back(jobCellItemForObject(objects[index]));
    return items;
}

CellItem
QVJobsSearchAndHiresBaseCellItemsFactory::showMoreCellItemWithObjects(const Objects& objects,
                                                                      size_t visibleCount) {
    // This test has to come before the subtraction below: both values are unsigned, so 2 objects
    // with a visibleCount of 5 would wrap to a huge count.
    if (visibleCount >= objects.size()) return nullptr;
    auto item = std::make_shared<QVFeedShowMoreTableViewCellItem>();
    item->count = objects.size() - visibleCount;
    return item;
}
