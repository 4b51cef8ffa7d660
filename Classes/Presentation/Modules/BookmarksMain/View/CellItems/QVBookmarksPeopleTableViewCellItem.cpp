/*
 * Fills the people rows of the bookmarks list with a title, a subtitle and a photo. The table
 * registers the people cell under the row's identifier, dequeues by the same identifier and passes
 * the cell to configureCell. The item itself reaches the factory's callbacks through
 * bookmarkObject.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksPeopleTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksPeopleTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVBookmarksPeopleTableViewCellItem::cellReuseIdentifier() const {
    // Registration and dequeuing both read the identifier here, so changing it in this place keeps
    // them in step.
    return "QVBookmarksPeopleTableViewCellItem";
}

std::shared_ptr<QVBaseObject> QVBookmarksPeopleTableViewCellItem::bookmarkObject() const {
    return object;
}

double QVBookmarksPeopleTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVBookmarksPeopleTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVBookmarksPeopleTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBookmarksPeopleTableViewCell>(
        cellReuseIdentifier());
}

void QVBookmarksPeopleTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto peopleCell = std::dynamic_pointer_cast<QVBookmarksPeopleTableViewCell>(cell);
    // A cell of another class keeps just the base configuration.
    if (!peopleCell) return;
    // Without an object the texts and photo are left as they are, but the separator and layout
    // steps still run.
    if (object) {
        peopleCell->titleLabel->setText(object->title.value_or(""));
        // Missing texts are written as empty ones, so a reused cell does not keep the previous
        // person's.
        peopleCell->subtitleLabel->setText(object->additionalInfo.value_or(""));
        peopleCell->photoView->setImageWithURL(object->thumbnailURL.optional(),
                                               platform::Image::imageNamed("iconLoadingProfile"));
    }
    peopleCell->setSeparatorHidden(false);
    peopleCell->separatorInsets = {0, 16, 0, 16};
    peopleCell->setNeedsLayout();
}
