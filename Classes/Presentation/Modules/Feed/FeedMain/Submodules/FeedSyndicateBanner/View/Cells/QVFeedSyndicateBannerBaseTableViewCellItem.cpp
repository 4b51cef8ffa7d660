/*
 * Connects one banner object to the table: it registers the cell class, measures the row, dequeues
 * a cell and fills it with the banner's text. Registering and dequeuing share one reuse
 * identifier, so registration has to come before the first dequeue.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedSyndicateBanner/View/Cells/QVFeedSyndicateBannerTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVFeedSyndicateBannerBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedSyndicateBannerBaseTableViewCellItem";
}

double
QVFeedSyndicateBannerBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVFeedSyndicateBannerTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVFeedSyndicateBannerBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedSyndicateBannerBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedSyndicateBannerTableViewCell>(
        cellReuseIdentifier());
}

void QVFeedSyndicateBannerBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    // A cell of another class, or a null one, fails the cast and is left untouched.
    auto banner = std::dynamic_pointer_cast<QVFeedSyndicateBannerTableViewCell>(cell);
    if (!banner) return;
    // The text is written even when the object or its description is missing, so a reused cell
    // does not keep the previous banner's text.
    banner->titleLabel->setText(object ? object->objectDescription.value_or("") : "");
}
