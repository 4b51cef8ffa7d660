/*
 * Lays a tinted view over the picture of a news row. It starts hidden, and each layout pass gives
 * it the picture's frame whether it is shown or not.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksSyndicateTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"

QVBookmarksSyndicateTableViewCell::QVBookmarksSyndicateTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVFeedNewsTableViewCell(style, std::move(reuseIdentifier)),
      overlayView(std::make_shared<platform::View>()) {
    overlayView->setBackgroundColor(
        ApplicationColors::qv_darkSkyBlueColor().withAlpha(kOverlayAlpha));
    overlayView->setHidden(true);
    if (auto holder = newsImageView->superview()) holder->addSubview(overlayView);
}

void QVBookmarksSyndicateTableViewCell::layoutSubviews() {
    QVFeedNewsTableViewCell::layoutSubviews();
    // The two views share a superview, so the frame needs no conversion between coordinate spaces.
    overlayView->setFrame(newsImageView->frame());
}
