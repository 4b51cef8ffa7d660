/*
 * Builds and lays out a row with a title, a subtitle and an arrow. The two labels sit in a
 * container so that they can be centred as one block, while the arrow is placed directly in the
 * content view. Layout works from the right: the arrow fixes the container's width, the width
 * fixes the label sizes, and those give the container its final height.
 */
#include "Classes/Presentation/Modules/BookmarksMain/View/Cells/QVBookmarksJobTableViewCell.h"

#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVBookmarksJobTableViewCell::QVBookmarksJobTableViewCell(platform::TableViewCellStyle style,
                                                         std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      titleLabel(std::make_shared<platform::Label>()),
      subtitleLabel(std::make_shared<platform::Label>()),
      arrowImageView(std::make_shared<platform::ImageView>(
          platform::Image::imageNamed("iconArrowActionDark"))) {
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView);

    titleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel->setTextColor(platform::Color::blackColor());
    titleLabel->setNumberOfLines(2);
    containerView->addSubview(titleLabel);

    subtitleLabel->setFont(platform::Font::systemFontOfSize(12));
    subtitleLabel->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    subtitleLabel->setNumberOfLines(1);
    containerView->addSubview(subtitleLabel);

    // Gives the arrow its image's size once; layoutSubviews only moves it.
    arrowImageView->sizeToFit();
    contentView()->addSubview(arrowImageView);
}

double QVBookmarksJobTableViewCell::cellHeight() const {
    // Reads the container's current frame without laying anything out, so it is meaningful only
    // after layoutSubviews has run with the present texts. The top and bottom margins are 0, so
    // the result equals the container's height.
    const platform::EdgeInsets margins = contentMargins();
    return margins.top + Frame::height(*containerView) + margins.bottom;
}

void QVBookmarksJobTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    const platform::EdgeInsets margins = contentMargins();
    auto& content = *contentView();
    auto& arrow = *arrowImageView;
    // In a content view 320 wide, an arrow 8 wide ends at 304 and starts at 296, so the container
    // runs from 16 to 280.
    Frame::setRightForFixedWidth(arrow, Frame::width(content) - margins.right);
    Frame::centerVerticaly(arrow);
    auto& container = *containerView;
    Frame::setLeft(container, margins.left);
    // The maximum keeps the width from going negative in a narrow cell: with the arrow's left edge
    // at 16, the gap would give 0, and the margin of 16 is used.
    Frame::setRightForFixedLeft(container, std::max(margins.left, Frame::left(arrow) - kArrowGap));
    Frame::setTop(container, 0);
    // The full content height is only a temporary limit for sizing the labels.
    Frame::setBottomForFixedTop(container, Frame::height(content));
    Frame::sizeToFitSize(*titleLabel, Frame::size(container));
    Frame::setOrigin(*titleLabel, {0, 0});
    Frame::sizeToFitSize(*subtitleLabel, Frame::size(container));
    Frame::setLeft(*subtitleLabel, 0);
    Frame::connectTopToViewBottomWithOffset(*subtitleLabel, *titleLabel, kTitleToSubtitleGap);
    // Shrinks the container to its texts, which must happen before centring. A title 38 high and a
    // subtitle 15 high give 38 + 6 + 15 = 59; in a content view 112 high that leaves 53 points to
    // split above and below.
    Frame::setHeight(container, Frame::bottom(*subtitleLabel));
    Frame::centerVerticaly(container);
}
