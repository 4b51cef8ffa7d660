/*
 * Adds a translucent coloured veil to the plain result row and keeps it exactly over the photo.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchSyndicateTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"

QVSearchSyndicateTableViewCell::QVSearchSyndicateTableViewCell(platform::TableViewCellStyle style,
                                                               std::string reuseIdentifier)
    : QVSearchOtherTableViewCell(style, std::move(reuseIdentifier)),
      overlayView(std::make_shared<platform::View>()) {
    overlayView->setBackgroundColor(ApplicationColors::qv_darkSkyBlueColor().withAlpha(0.85));
    // The veil starts hidden and this class never reveals it; the public overlayView lets other
    // code do so.
    overlayView->setHidden(true);
    contentView()->insertSubviewAboveSubview(overlayView, photoView);
}

void QVSearchSyndicateTableViewCell::layoutSubviews() {
    QVSearchOtherTableViewCell::layoutSubviews();
    // This follows the base layout, because the veil copies the frame the photo has by then.
    overlayView->setFrame(photoView->frame());
}
