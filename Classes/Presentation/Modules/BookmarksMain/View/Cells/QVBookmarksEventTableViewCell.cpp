/*
 * Lays an overlay image exactly over the picture of the news cell. The constructor adds it beside
 * the picture, and each layout pass copies the picture's frame to it.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksEventTableViewCell.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

QVBookmarksEventTableViewCell::QVBookmarksEventTableViewCell(platform::TableViewCellStyle style,
                                                             std::string reuseIdentifier)
    : QVFeedNewsTableViewCell(style, std::move(reuseIdentifier)),
      overlayView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("imgEventOverlaySmall"))) {
    // Sharing the picture's superview puts both frames in the same coordinates, which lets
    // layoutSubviews copy one to the other.
    if (auto holder = newsImageView->superview()) holder->addSubview(overlayView);
    // The date, then the place on a line of its own.
    newsLinkLabel->setNumberOfLines(2);
}

void QVBookmarksEventTableViewCell::layoutSubviews() {
    QVFeedNewsTableViewCell::layoutSubviews();
    // Runs after the base layout, so the overlay takes the picture's frame from this pass, not the
    // last one.
    overlayView->setFrame(newsImageView->frame());
}
