/*
 * Builds a row by hand from a fixed view tree: a container holds the photo and a labels block, and
 * that block holds the title and the subtitle. The constructor sets up the tree and the styles,
 * and layoutSubviews does all the placing. Widths go from the outside in, as the container's
 * margins bound the labels; heights go from the inside out, as the fitted text sets the block and
 * the block helps set the container.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksPeopleTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>

QVBookmarksPeopleTableViewCell::QVBookmarksPeopleTableViewCell(platform::TableViewCellStyle style,
                                                               std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      photoView(QVFeedImageView::create({0, 0, kPhotoSize, kPhotoSize})),
      labelsContainerView(std::make_shared<platform::View>()),
      titleLabel(std::make_shared<platform::Label>()),
      subtitleLabel(std::make_shared<platform::Label>()) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(platform::Color::whiteColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView);

    photoView->imageView()->setContentMode(platform::ContentMode::ScaleAspectFill);
    photoView->setClipsToBounds(true);
    // Half of the 64-point side is a radius of 32, which turns the square into a circle.
    photoView->layer()->setCornerRadius(kPhotoSize / 2);
    containerView->addSubview(photoView);
    containerView->addSubview(labelsContainerView);

    titleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel->setTextColor(platform::Color::blackColor());
    titleLabel->setNumberOfLines(2);
    labelsContainerView->addSubview(titleLabel);

    subtitleLabel->setFont(platform::Font::systemFontOfSize(12));
    subtitleLabel->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    subtitleLabel->setNumberOfLines(1);
    labelsContainerView->addSubview(subtitleLabel);
}

void QVBookmarksPeopleTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    auto& container = *containerView;
    Frame::setMargins(container, containerViewMargins());
    Frame::setOrigin(*photoView, {0, 0});
    auto& labels = *labelsContainerView;
    Frame::setLeft(labels, Frame::right(*photoView) + kPhotoToLabelsGap);
    // Moves the right edge while the left one stays. In a container 288 wide the left is 64 + 16 =
    // 80 and the width becomes 208; the max stops the width from going below zero in a container
    // narrower than 80.
    Frame::setRightForFixedLeft(labels, std::max(Frame::left(labels), Frame::width(container)));
    Frame::setTop(labels, 0);
    // A provisional height that only bounds the fitting of the two labels; the real one is set
    // from the subtitle's bottom.
    Frame::setHeight(labels, Frame::height(container));
    Frame::sizeToFitSize(*titleLabel, Frame::size(labels));
    Frame::setOrigin(*titleLabel, {0, 0});
    Frame::sizeToFitSize(*subtitleLabel, Frame::size(labels));
    Frame::setLeft(*subtitleLabel, 0);
    Frame::connectTopToViewBottomWithOffset(*subtitleLabel, *titleLabel, kTitleToSubtitleGap);
    Frame::setHeight(labels, Frame::bottom(*subtitleLabel));
    Frame::setCenterY(labels, Frame::centerY(*photoView));
    Frame::setHeight(container, std::max(Frame::height(*photoView), Frame::height(labels)));
    Frame::centerVerticaly(container);
}
