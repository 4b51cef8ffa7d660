/*
 * Builds and lays out a document row: a container inset from the content view, with the icon at
 * its left and the title after it. The views are created once in the constructor, and
 * layoutSubviews recomputes their frames from the current size.
 */
#include "Classes/Presentation/Modules/Documents/View/Cells/QVDocumentTableViewCell.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"

#include <algorithm>

QVDocumentTableViewCell::QVDocumentTableViewCell(platform::TableViewCellStyle style,
                                                 std::string reuseIdentifier)
    : QVBaseTableViewCell(style, std::move(reuseIdentifier)),
      titleLabel(std::make_shared<platform::Label>()),
      containerView(std::make_shared<platform::View>()),
      mainImageView(
          std::make_shared<platform::ImageView>(platform::Image::imageNamed(kIconImageName))) {
    setBackgroundColor(platform::Color::whiteColor());
    contentView()->setBackgroundColor(backgroundColor());
    // Turns off only the selection look; taps are still handled by the row item.
    setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    contentView()->addSubview(containerView);

    // Gives the icon its natural width, which layoutSubviews keeps while it changes the height;
    // aspect fit then prevents distortion.
    mainImageView->sizeToFit();
    mainImageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    containerView->addSubview(mainImageView);

    // Zero means no line limit, so the height given in layoutSubviews is what bounds the title.
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(ApplicationColors::qv_darkSkyBlueColor());
    titleLabel->setFont(platform::Font::systemFontOfSize(16, platform::FontWeight::Medium));
    containerView->addSubview(titleLabel);
}

void QVDocumentTableViewCell::layoutSubviews() {
    QVBaseTableViewCell::layoutSubviews();
    // Comes first, because the width and height read next depend on it. With margins of 12 above
    // and below, a 44-point content view leaves 20 points.
    Frame::setMargins(*containerView, containerViewMargins());
    const double width = Frame::width(*containerView);
    const double height = Frame::height(*containerView);

    Frame::setOrigin(*mainImageView, {0, 0});
    Frame::setHeight(*mainImageView, height);

    const double titleLeft = Frame::right(*mainImageView) + kIconToTitleGap;
    Frame::setOrigin(*titleLabel, {titleLeft, 0});
    // With a container 288 wide and an icon 20 wide, the title starts at 36 and gets 252. The max
    // keeps the width from going negative in a very narrow row.
    Frame::sizeToFitSize(*titleLabel, {std::max(0.0, width - titleLeft), height});
    // Must follow the sizing, since centring depends on the label's final height.
    Frame::centerVerticaly(*titleLabel);
}
