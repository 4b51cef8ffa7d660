/*
 * Fills the event rows of the bookmarks list. The base row's configureCell calls linkText and
 * loadPictureInCell only once it knows that object is set, so both read it without a check of
 * their own. Registration binds the row's identifier to the event cell, whose overlay then follows
 * the outcome of the picture's load.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksEventTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksEventTableViewCell.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/TableView.h"

platform::DateFormatter& QVBookmarksEventTableViewCellItem::dateFormatter() {
    if (!dateFormatter_) {
        dateFormatter_ = std::make_unique<platform::DateFormatter>();
        dateFormatter_->setDateFormat(kDateFormat);
    }
    return *dateFormatter_;
}

void QVBookmarksEventTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBookmarksEventTableViewCell>(
        cellReuseIdentifier());
}

std::string QVBookmarksEventTableViewCellItem::linkText() {
    // Without a date the text still starts with the line break, so a place such as Paris stays on
    // the second line.
    const std::string date =
        object->createdDate ? dateFormatter().stringFromDate(*object->createdDate) : "";
    return date + "\n" + object->additionalInfo.value_or("");
}

void QVBookmarksEventTableViewCellItem::loadPictureInCell(QVFeedNewsTableViewCell& cell) {
    auto* eventCell = dynamic_cast<QVBookmarksEventTableViewCell*>(&cell);
    // The callback holds the overlay weakly, so a pending load does not keep it alive. For another
    // kind of cell the pointer stays empty and only the picture loads.
    std::weak_ptr<platform::ImageView> overlay =
        eventCell ? eventCell->overlayView : std::shared_ptr<platform::ImageView>();
    cell.newsImageView->setImageWithURL(
        object->thumbnailURL.optional(), platform::Image::imageNamed(placeholderImageName()), 0,
        [overlay](std::optional<platform::Image> image, auto, auto, const auto&) {
            if (auto view = overlay.lock()) view->setHidden(!image);
        });
}
