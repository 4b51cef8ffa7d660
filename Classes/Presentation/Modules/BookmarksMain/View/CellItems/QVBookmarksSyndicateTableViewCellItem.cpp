/*
 * Puts syndicate bookmarks into their own cell and ties its overlay to the picture's load. The
 * base row's configureCell calls loadPictureInCell only with object set, so it is read here
 * unchecked.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksSyndicateTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksSyndicateTableViewCell.h"
#include "Platform/UI/TableView.h"

void QVBookmarksSyndicateTableViewCellItem::registerCellForTableView(
    platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVBookmarksSyndicateTableViewCell>(
        cellReuseIdentifier());
}

void QVBookmarksSyndicateTableViewCellItem::loadPictureInCell(QVFeedNewsTableViewCell& cell) {
    auto* syndicateCell = dynamic_cast<QVBookmarksSyndicateTableViewCell*>(&cell);
    // Held weakly, so a pending load does not keep the overlay alive; for another kind of cell it
    // is empty and the callback does nothing.
    std::weak_ptr<platform::View> overlay =
        syndicateCell ? syndicateCell->overlayView : std::shared_ptr<platform::View>();
    cell.newsImageView->setImageWithURL(
        object->thumbnailURL.optional(), platform::Image::imageNamed(placeholderImageName()), 0,
        [overlay](std::optional<platform::Image> image, auto, auto, const auto&) {
            // A result without an image hides the overlay, so it does not cover the placeholder.
            if (auto view = overlay.lock()) view->setHidden(!image);
        });
}
