/*
 * Runs the bookmark rows that have a picture as one sequence with replaceable steps. Registration
 * binds the row's identifier to a cell class, cellForTableView dequeues by that identifier, and
 * configureCell writes the title, then takes the second line from linkText and the picture from
 * loadPictureInCell. Subclasses can replace those two steps, the placeholder or the registered
 * cell.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksOtherTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"
#include "Platform/Container/DemangledName.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

#include <typeindex>

std::string QVBookmarksOtherTableViewCellItem::cellReuseIdentifier() const {
    // typeid of *this yields the run-time class, so an event row and a firm row, whose cell
    // classes differ, never share an identifier.
    return platform::demangledName(std::type_index(typeid(*this)));
}

std::shared_ptr<QVBaseObject> QVBookmarksOtherTableViewCellItem::bookmarkObject() const {
    return object;
}

double QVBookmarksOtherTableViewCellItem::heightForTableView(platform::TableView&) {
    return kHeight;
}

std::shared_ptr<platform::TableViewCell>
QVBookmarksOtherTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVBookmarksOtherTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    // An override must register a class derived from QVFeedNewsTableViewCell, or the cast in
    // configureCell fails and the cell gets no texts or picture.
    tableView.registerClassForCellReuseIdentifier<QVFeedNewsTableViewCell>(cellReuseIdentifier());
}

std::string QVBookmarksOtherTableViewCellItem::linkText() {
    return object ? object->additionalInfo.value_or("") : "";
}

void QVBookmarksOtherTableViewCellItem::loadPictureInCell(QVFeedNewsTableViewCell& cell) {
    cell.newsImageView->setImageWithURL(object->thumbnailURL.optional(),
                                        platform::Image::imageNamed(placeholderImageName()));
}

void QVBookmarksOtherTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto newsCell = std::dynamic_pointer_cast<QVFeedNewsTableViewCell>(cell);
    if (!newsCell) return;
    newsCell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    newsCell->setSeparatorHidden(false);
    newsCell->separatorInsets = {0, 16, 0, 16};
    // Past this check object is non-null, which loadPictureInCell and the overrides of linkText
    // rely on. Without an object the cell's texts and picture stay as they are.
    if (!object) return;
    newsCell->newsTitleLabel->setText(object->title.value_or(""));
    newsCell->newsLinkLabel->setText(linkText());
    loadPictureInCell(*newsCell);
}
