/*
 * Turns a feed object into a row of title and second line. Both kinds of row share this code and
 * one cell class, and differ in their reuse identifier and in the text that secondLineText
 * returns.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresTableViewCell.h"
#include "Kit/KVBExtensions/KVBClassName.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVJobsSearchAndHiresBaseTableViewCellItem::cellReuseIdentifier() const {
    // The class is polymorphic, so typeid gives the derived type even though the call is made
    // here. Job rows and search-and-hire rows therefore register and reuse cells separately.
    return KVBClassName(typeid(*this));
}

std::shared_ptr<QVBaseObject> QVJobsSearchAndHiresBaseTableViewCellItem::bookmarkObject() const {
    return object;
}

double
QVJobsSearchAndHiresBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVJobsSearchAndHiresTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVJobsSearchAndHiresBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVJobsSearchAndHiresBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVJobsSearchAndHiresTableViewCell>(
        cellReuseIdentifier());
}

void QVJobsSearchAndHiresBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // The base item's part runs before the cast, so it happens whatever class the cell has.
    QVActionableTableViewCellItem::configureCell(cell);
    auto row = std::dynamic_pointer_cast<QVJobsSearchAndHiresTableViewCell>(cell);
    if (!row) return;
    // A missing object or title writes an empty string instead of skipping the call, which clears
    // the text left by the row that used this cell before.
    row->titleLabel->setText(object ? object->title.value_or("") : "");
    row->locationLabel->setText(secondLineText());
}
