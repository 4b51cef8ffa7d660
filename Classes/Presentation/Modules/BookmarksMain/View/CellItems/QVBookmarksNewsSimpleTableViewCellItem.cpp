/*
 * Hides the picture view of a news row without a usable thumbnail, then leaves the load to the
 * base row.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/CellItems/QVBookmarksNewsSimpleTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNewsSimple/View/Cells/QVFeedNewsTableViewCell.h"

void QVBookmarksNewsSimpleTableViewCellItem::loadPictureInCell(QVFeedNewsTableViewCell& cell) {
    const auto& thumbnail = object->thumbnailURL;
    // Set on each call in both directions, so a reused cell gets its picture view back.
    cell.newsImageView->setHidden(!thumbnail || thumbnail->absoluteString().empty());
    QVBookmarksOtherTableViewCellItem::loadPictureInCell(cell);
}
