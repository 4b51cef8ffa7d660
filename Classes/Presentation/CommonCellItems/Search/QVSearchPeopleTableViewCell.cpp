/*
 * Builds a search row from a photo, a round mask and two one-line labels, and places them by hand.
 * The constructor creates the views, sets fixed colours and fonts and nests them once;
 * layoutSubviews then works out the frames anew on every pass. The labels are measured from their
 * current text, so code that changes a text has to request a layout afterwards.
 */
#include "Classes/Presentation/CommonCellItems/Search/QVSearchPeopleTableViewCell.h"

#include "Classes/Presentation/Categories/CAShapeLayer+CornerRaduisMask.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/ShapeLayer.h"

#include <algorithm>

QVSearchPeopleTableViewCell::QVSearchPeopleTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      photoView(QVFeedImageView::create({0, 0, kPhotoSize, kPhotoSize})),
      titleLabel(std::make_shared<platform::Label>()),
      subtitleLabel(std::make_shared<platform::Label>()),
      maskLayer(CornerRaduisMask::cornerRaduisMaskLayer()),
      labelsContainerView(std::make_shared<platform::View>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    photoView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    photoView->placeHolderIconImageView()->setContentMode(platform::ContentMode::ScaleAspectFit);
    photoView->setClipsToBounds(true);
    contentView()->addSubview(photoView);
    // The mask is a sublayer of the photo, so it moves with the photo and needs only the photo's
    // own bounds.
    photoView->layer()->addSublayer(maskLayer);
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

void QVSearchPeopleTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const auto insets = contentInsets();
    Frame::setLeft(*photoView, insets.left);
    Frame::centerVerticaly(*photoView);
    // Half the 40-point width gives a radius of 20, which turns the square into a circle.
    CornerRaduisMask::setFrameWithCornerRaduisRoundInsets(
        *maskLayer, photoView->bounds(), Frame::width(*photoView) / 2, {0, 0, 0, 0});
    auto& labels = *labelsContainerView;
    // With a left inset of 16 the photo ends at 56 and the labels start at 72.
    Frame::setLeft(labels, Frame::right(*photoView) + kPhotoToLabelsGap);
    // A 320-point content puts the right edge at 304, so the labels get 232 points. Below 88
    // points the maximum keeps the width at zero instead of negative.
    Frame::setRightForFixedLeft(
        labels, std::max(Frame::left(labels), Frame::width(*contentView()) - insets.right));
    // The full cell height is only a temporary limit for measuring the two labels. Once they are
    // stacked, the container shrinks to the subtitle's bottom, and only then can it be centred as
    // one block.
    Frame::setHeight(labels, Frame::height(*this));
    Frame::sizeToFitSize(*titleLabel, Frame::size(labels));
    Frame::setOrigin(*titleLabel, {0, 0});
    Frame::sizeToFitSize(*subtitleLabel, Frame::size(labels));
    Frame::setLeft(*subtitleLabel, 0);
    Frame::connectTopToViewBottomWithOffset(*subtitleLabel, *titleLabel, 0);
    Frame::setHeight(labels, Frame::bottom(*subtitleLabel));
    Frame::centerVerticaly(labels);
}
