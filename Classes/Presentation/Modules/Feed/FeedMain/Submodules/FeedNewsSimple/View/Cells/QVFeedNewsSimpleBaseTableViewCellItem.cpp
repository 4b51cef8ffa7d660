/*
 * Turns one news model into a table row: it registers the cell class, dequeues a cell and copies
 * the model's texts and image into it. Registration has to come before the first dequeue, and both
 * use the same reuse identifier. Cells are reused as the table scrolls, so configureCell writes
 * the content afresh and blanks what the model lacks.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsSimpleBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVFeedNewsSimpleBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedNewsSimpleBaseTableViewCellItem";
}

std::shared_ptr<QVBaseObject> QVFeedNewsSimpleBaseTableViewCellItem::bookmarkObject() const {
    return feedNews;
}

double QVFeedNewsSimpleBaseTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVFeedNewsSimpleBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedNewsSimpleBaseTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedNewsTableViewCell>(cellReuseIdentifier());
}

void QVFeedNewsSimpleBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto newsCell = std::dynamic_pointer_cast<QVFeedNewsTableViewCell>(cell);
    // A cell of another class, or a row without a model, keeps what the base configuration left.
    // feedNews is dereferenced from here on.
    if (!newsCell || !feedNews) return;
    newsCell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    newsCell->newsTitleLabel->setText(feedNews->title.value_or(""));
    newsCell->newsLinkLabel->setText(feedNews->additionalInfo.value_or(""));
    const auto& thumbnail = feedNews->thumbnailURL;
    // The cell's layout reads this flag and gives the text the full width when it is set. It is
    // written for both cases because a reused cell may still carry the value of another row.
    newsCell->newsImageView->setHidden(!thumbnail || thumbnail->absoluteString().empty());
    newsCell->newsImageView->setImageWithURL(thumbnail.optional(),
                                             platform::Image::imageNamed(kPlaceholderImageName));
    newsCell->setSeparatorHidden(false);
}
