/*
 * Lays out a search result with a photo at the right edge and a title above a subtitle to its
 * left. The constructor builds the view tree and fixed styling once; layoutSubviews computes
 * positions from the current content width and insets. The photo is placed first, because the
 * labels get the width it leaves.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchOtherTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVSearchOtherTableViewCell::QVSearchOtherTableViewCell(platform::TableViewCellStyle style,
                                                       std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      photoView(QVFeedImageView::create({0, 0, kPhotoSize, kPhotoSize})),
      labelsContainerView(std::make_shared<platform::View>()),
      titleLabel(std::make_shared<platform::Label>()),
      subtitleLabel(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    photoView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Aspect fill lets an image of other proportions spill over the frame, so the view has to clip
    // it.
    photoView->setClipsToBounds(true);
    contentView()->addSubview(photoView);
    contentView()->addSubview(labelsContainerView);
    titleLabel->setNumberOfLines(1);
    titleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel->setTextColor(platform::Color::blackColor());
    labelsContainerView->addSubview(titleLabel);
    subtitleLabel->setNumberOfLines(1);
    subtitleLabel->setFont(platform::Font::systemFontOfSize(12));
    subtitleLabel->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    labelsContainerView->addSubview(subtitleLabel);
}

void QVSearchOtherTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const auto insets = contentInsets();
    auto& content = *contentView();
    Frame::setRightForFixedWidth(*photoView, Frame::width(content) - insets.right);
    Frame::centerVerticaly(*photoView);
    auto& labels = *labelsContainerView;
    Frame::setLeft(labels, insets.left);
    // With the photo's left edge at 300, a gap of 10 and a left inset of 15, the labels get 275.
    // The lower bound of 0 keeps the width from going negative in a very narrow cell.
    Frame::setWidth(labels,
                    std::max(0.0, Frame::left(*photoView) - kLabelsToPhotoGap - insets.left));
    // A temporary height: the full cell is the limit within which both labels are measured below.
    Frame::setHeight(labels, Frame::height(*this));
    Frame::sizeToFitSize(*titleLabel, Frame::size(labels));
    Frame::setOrigin(*titleLabel, {0, 0});
    Frame::sizeToFitSize(*subtitleLabel, Frame::size(labels));
    Frame::setLeft(*subtitleLabel, 0);
    // The subtitle hangs directly from the title's bottom, so the title must be sized and placed
    // first.
    Frame::connectTopToViewBottomWithOffset(*subtitleLabel, *titleLabel, 0);
    // Shrinks the container to its two labels before centring, so that the text block as a whole
    // sits in the middle. Centring before this step would use the temporary full height.
    Frame::setHeight(labels, Frame::bottom(*subtitleLabel));
    Frame::centerVerticaly(labels);
}
