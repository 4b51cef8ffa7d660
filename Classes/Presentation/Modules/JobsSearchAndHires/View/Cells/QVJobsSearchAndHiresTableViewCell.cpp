/*
 * Lays out a title, an arrow and a second line inside one container. The constructor sets all that
 * stays the same for each row, and the row's item fills in the texts. layoutSubviews then works
 * from top to bottom, each step using the frames set before it, and the container's final height
 * is what cellHeight builds on.
 */
#include "Classes/Presentation/Modules/JobsSearchAndHires/View/Cells/QVJobsSearchAndHiresTableViewCell.h"

#include "Classes/Presentation/Categories/UILabel+Frame.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVJobsSearchAndHiresTableViewCell::QVJobsSearchAndHiresTableViewCell(
    platform::TableViewCellStyle style, std::string reuseIdentifier)
    : QVFeedBaseTableViewCell(style, std::move(reuseIdentifier)),
      containerView(std::make_shared<platform::View>()),
      titleLabel(std::make_shared<platform::Label>()),
      locationLabel(std::make_shared<platform::Label>()),
      arrowImageView(
          std::make_shared<platform::ImageView>(platform::Image::imageNamed(kArrowImageName))) {
    setBackgroundColor(platform::Color::clearColor());
    contentView()->setBackgroundColor(platform::Color::clearColor());
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    setSeparatorHidden(true);
    contentView()->addSubview(containerView);

    titleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    titleLabel->setTextColor(platform::Color::blackColor());
    titleLabel->setNumberOfLines(1);
    containerView->addSubview(titleLabel);

    locationLabel->setFont(platform::Font::systemFontOfSize(12));
    locationLabel->setTextColor(platform::Color::blackColor().withAlpha(0.5));
    locationLabel->setNumberOfLines(1);
    containerView->addSubview(locationLabel);

    // The arrow gets its size once, here; layout only moves it and subtracts its width from the
    // title's.
    arrowImageView->sizeToFit();
    containerView->addSubview(arrowImageView);
}

// Uses the container's height and not its bottom, because layout centres the container and its
// position then depends on the cell's current height.
double QVJobsSearchAndHiresTableViewCell::cellHeight() const {
    return containerViewMargins().top + Frame::height(*containerView) +
           containerViewMargins().bottom;
}

void QVJobsSearchAndHiresTableViewCell::layoutSubviews() {
    QVFeedBaseTableViewCell::layoutSubviews();
    Frame::setMargins(*containerView, containerViewMargins());
    const double width = Frame::width(*containerView);
    const double arrowWidth = Frame::width(*arrowImageView);

    // The title gives up room for the arrow and the gap: with a container 341 wide and an arrow 8
    // wide it gets 341 - 8 - 16 = 317. The floor of 0 keeps the width from going negative in a
    // very narrow cell.
    Frame::sizeToFitWithFixedWidth(*titleLabel,
                                   std::max(0.0, width - arrowWidth - kTitleToArrowGap));
    Frame::setOrigin(*titleLabel, {0, 0});

    // An empty title may have no height to centre on, so the arrow is pinned to the top and does
    // not stick out above the container.
    if (titleLabel->text().empty())
        Frame::setTop(*arrowImageView, 0);
    else
        Frame::setCenterY(*arrowImageView, Frame::centerY(*titleLabel));
    Frame::setRightForFixedWidth(*arrowImageView, width);

    Frame::sizeToFitWithFixedWidth(*locationLabel, width);
    // Needs the title's final frame: a title 20 high puts this line at 20 + 6 = 26.
    Frame::setOrigin(*locationLabel, {0, Frame::bottom(*titleLabel) + kTitleToLocationGap});

    // If that second line is 15 high, the container becomes 41 and cellHeight returns 8 + 41 + 8 =
    // 57.
    Frame::setHeight(*containerView, Frame::bottom(*locationLabel));
    // Has to follow the height change, since centring depends on the final height.
    Frame::centerVerticaly(*containerView);
}
