/*
 * Adds an overlay image to the plain result row and keeps it exactly over the photo.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchEventTableViewCell.h"

#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"

QVSearchEventTableViewCell::QVSearchEventTableViewCell(platform::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : QVSearchOtherTableViewCell(style, std::move(reuseIdentifier)),
      overlayView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("imgEventOverlaySmall"))) {
    // Hidden from the start, so the overlay does not appear over an empty photo; whoever loads the
    // photo reveals it.
    overlayView->setHidden(true);
    contentView()->insertSubviewAboveSubview(overlayView, photoView);
}

void QVSearchEventTableViewCell::layoutSubviews() {
    QVSearchOtherTableViewCell::layoutSubviews();
    // Must follow the base layout, which moves the photo to its final place.
    overlayView->setFrame(photoView->frame());
}
