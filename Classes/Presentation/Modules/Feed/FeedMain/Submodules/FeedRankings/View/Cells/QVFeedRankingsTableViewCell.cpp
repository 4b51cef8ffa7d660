/*
 * Lays out a ranking card whose size depends on the cell's width alone. The picture's proportions
 * change only the image inside the card, so a finished load does not alter the row's height.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedRankings/View/Cells/QVFeedRankingsTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Layer.h"

QVFeedRankingsTableViewCell::QVFeedRankingsTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()), mainImageView(QVFeedImageView::create()) {
    containerView->layer()->setBorderWidth(1);
    containerView->layer()->setBorderColor(ApplicationColors::qv_grayBorderColor());
    // An image taller than the card would otherwise spill over the rows above it.
    containerView->setClipsToBounds(true);
    contentView()->addSubview(containerView);
    // This colour holds until the row item configures the cell and sets the placeholder colour.
    mainImageView->setBackgroundColor(platform::Color::whiteColor());
    mainImageView->setPlaceholderImage(platform::Image::imageNamed("iconLoadingRanking"));
    containerView->addSubview(mainImageView);
}

// Reads the card's frame, so a layout pass at the wanted width has to come first.
double QVFeedRankingsTableViewCell::cellHeight() const {
    return Frame::bottom(*containerView) + kVerticalInset;
}

void QVFeedRankingsTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    // Until a picture has loaded, the image view covers the card exactly.
    const double aspect = imageAspect == 0 ? kDefaultAspect : imageAspect;
    const double w = bounds().size.width - 2 * kMargin;
    const double containerHeight = w / kDefaultAspect;
    const double imageHeight = w / aspect;
    containerView->setFrame({kMargin, kVerticalInset, w, containerHeight});
    // With a cell 332 wide, w is 300 and the card 400 high, which makes cellHeight 416.
    // Proportions of 0.5 give an image 600 high at y = -200, so its top is cut off; proportions of
    // 1 give 300 at y = 100, leaving space above.
    mainImageView->setFrame({0, containerHeight - imageHeight, w, imageHeight});
}
